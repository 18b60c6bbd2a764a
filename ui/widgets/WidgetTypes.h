#pragma once

namespace quell {

// Registers the button behaviours, the toggle wrapper, the tab group and the toggle reactions with
// the type registry. Registers the engine's controls first when they are not yet. Safe to call
// again.
void RegisterWidgetTypes();

}  // namespace quell
