#include "ui/delegates/DelegateTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "ui/delegates/PropertyBinding.h"

namespace quell {

void RegisterDelegateTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();
    r.Register<PropertyBinding>("PropertyBinding")
        .Base<engine::Component>()
        .Factory()
        .Property("sourceComponent", &PropertyBinding::sourceComponent, &PropertyBinding::SetSourceComponent)
        .Property("sourceName", &PropertyBinding::sourceName, &PropertyBinding::SetSourceName)
        .Property("targetComponent", &PropertyBinding::targetComponent, &PropertyBinding::SetTargetComponent)
        .Property("targetName", &PropertyBinding::targetName, &PropertyBinding::SetTargetName)
        .Field("direction", &PropertyBinding::direction)
        .Field("update", &PropertyBinding::update)
        .Field("editMode", &PropertyBinding::editMode)
        .Method("UpdateTarget", &PropertyBinding::UpdateTarget);
}

}  // namespace quell
