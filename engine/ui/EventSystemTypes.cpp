/*
 * Fills the type registry with the input, raycasting and trigger components. Each entry names its
 * base type, and the types that can be created through the registry also get a factory and their
 * settable fields. Bases are registered ahead of the types derived from them.
 */
#include "engine/ui/EventSystemTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {

void RegisterEventSystemTypes() {
    auto& r = TypeRegistry::Instance();
    // Component is the root of every base chain below, so the scene types go in first when it is
    // missing; when it is already known they are not registered again.
    if (!r.Get<Component>()) RegisterSceneTypes();

    r.Register<EventSystem>("EventSystem")
        .Base<Component>()
        .Factory()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);

    // The two abstract steps of the module chain get no factory: they are here so that
    // StandaloneInputModule can name its base.
    r.Register<BaseInputModule>("BaseInputModule").Base<Component>();
    r.Register<PointerInputModule>("PointerInputModule").Base<BaseInputModule>();
    r.Register<StandaloneInputModule>("StandaloneInputModule")
        .Base<PointerInputModule>()
        .Factory()
        .Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay)
        .Field("forceModuleActive", &StandaloneInputModule::forceModuleActive);

    r.Register<BaseRaycaster>("BaseRaycaster").Base<Component>();
    r.Register<GraphicRaycaster>("GraphicRaycaster")
        .Base<BaseRaycaster>()
        .Factory()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);

    // No fields are exposed here; entries hold callbacks, which code adds through GetOrAddEntry.
    r.Register<EventTrigger>("EventTrigger").Base<Component>().Factory();
}

}  // namespace engine
