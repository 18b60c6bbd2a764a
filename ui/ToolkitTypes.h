#pragma once

namespace quell {

// Registers the widget toolkit's mesh and material effects, scroll views and switches with the
// type registry: factories, the fields templates set and the operations callable by name.
// Registers the engine's controls and the toolkit's tweens first when they are not yet. Safe to
// call again.
void RegisterUiToolkitTypes();

}  // namespace quell
