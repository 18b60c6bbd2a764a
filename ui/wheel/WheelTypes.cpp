/*
 * Makes the lucky roll component known to the type registry, so it can be created and driven by
 * name.
 */
#include "ui/wheel/WheelTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "ui/wheel/UIDailyLuckyRoll.h"

namespace quell {

void RegisterWheelTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The base type must be in the registry before the wheel names it in Base.
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();
    r.Register<UIDailyLuckyRoll>("UIDailyLuckyRoll")
        .Base<engine::Component>()
        .Factory()
        .Field("MaxSpeed", &UIDailyLuckyRoll::MaxSpeed)
        .Method("StartRoll", &UIDailyLuckyRoll::StartRoll)
        .Method("CanStop", &UIDailyLuckyRoll::CanStop)
        .Method("Clear", &UIDailyLuckyRoll::Clear);
}

}  // namespace quell
