#pragma once

namespace engine {

// Registers the animation components (Animator, Animation) with the type registry: their
// factories, the fields templates set and the methods that can be called by name. Registers the
// UI drawing types first when they are not yet.
void RegisterAnimTypes();

}  // namespace engine
