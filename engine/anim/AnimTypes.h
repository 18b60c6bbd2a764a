#pragma once

namespace engine {

// Registers the animation and effect components (Animator, Animation, ParticleSystem and the
// renderers) with the type registry: their factories, the fields templates set and the methods
// that can be called by name. Registers the UI drawing types first when they are not yet.
void RegisterAnimTypes();

}  // namespace engine
