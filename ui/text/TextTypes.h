#pragma once

namespace quell {

// Registers the text and layout components (letter spacing, content size, the empty raycaster,
// the particle clip, the number label) with the type registry. Registers the engine's UI types
// first when they are not yet. Safe to call again.
void RegisterTextTypes();

}  // namespace quell
