#pragma once

namespace quell {

// Registers the tween groups, the animation players and the active-animation driver with the
// type registry: factories, the fields templates set and the operations callable by name.
// Registers the tweens and the engine's animation types first. Safe to call again.
void RegisterPlayTypes();

}  // namespace quell
