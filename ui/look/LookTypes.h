#pragma once

namespace quell {

// Registers the colour, sprite and interactable components with the type registry: factories, the
// fields templates set and the operations controls call by name. Registers the engine's UI types
// first when they are not yet. Safe to call again.
void RegisterLookTypes();

}  // namespace quell
