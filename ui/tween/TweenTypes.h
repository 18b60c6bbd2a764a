#pragma once

namespace quell {

// Registers the toolkit's tweens with the type registry: factories, the fields templates set and
// the play operations callable by name. Registers the engine's scene types first when they are
// not yet. Safe to call again.
void RegisterTweenTypes();

}  // namespace quell
