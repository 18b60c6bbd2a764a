/*
 * Gives animation controllers a once-per-path cache; lookups come from the base class, and the
 * constructor only sets folder and loader.
 */
#pragma once

#include "core/assets/SingleResourceFactory.h"

namespace engine {
class AnimatorController;
}

namespace quell {

// Animation controllers under "Animator/AnimatorController/".
class RuntimeAnimatorControllerFactory : public SingleResourceFactory<engine::AnimatorController> {
public:
    RuntimeAnimatorControllerFactory();
};

}  // namespace quell
