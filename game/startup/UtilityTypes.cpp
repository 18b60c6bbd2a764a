/*
 * Makes the two motion components known to the type registry by name, with a factory for each.
 */
#include "game/startup/UtilityTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "game/startup/Rotate.h"
#include "game/startup/RoundAction.h"

namespace quell {

void RegisterUtilityTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Rotate stands for the pair: both are registered together, so finding it means there is
    // nothing left to do.
    if (r.Get<Rotate>()) return;
    // Component is the base of both, so it must be registered first.
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();
    using engine::Component;
    r.Register<Rotate>("Rotate").Base<Component>().Factory();
    // Only the two values set on the scene object are exposed; the radius and the current angle
    // are worked out at run time.
    r.Register<RoundAction>("RoundAction")
        .Base<Component>()
        .Factory()
        .Field("aroundPoint", &RoundAction::aroundPoint)
        .Field("angularSpeed", &RoundAction::angularSpeed);
}

}  // namespace quell
