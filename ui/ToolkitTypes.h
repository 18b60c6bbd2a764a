#pragma once

namespace quell {

// Registers the widget toolkit's effect, scroll and switch components with the type registry:
// factories, the fields templates set and the operations callable by name. Registers the
// engine's UI types first when they are not yet. Safe to call again.
void RegisterUiToolkitTypes();

}  // namespace quell
