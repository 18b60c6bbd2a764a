/*
 * Supplies the controller folder and engine loader to SingleResourceFactory, whose
 * GetSingleResources does the caching and error logging.
 */
#include "core/assets/RuntimeAnimatorControllerFactory.h"

#include "engine/anim/AnimatorController.h"

namespace quell {

RuntimeAnimatorControllerFactory::RuntimeAnimatorControllerFactory()
    : SingleResourceFactory("Animator/AnimatorController/",
                            [](std::string_view path) { return engine::LoadAnimatorController(path); }) {}

}  // namespace quell
