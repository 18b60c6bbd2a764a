/*
 * Describes the booster components to the engine's type registry, so that a template can create
 * them by name and fill their fields. Each entry ties a type name to a factory and its field names
 * to members. The strings are the keys by which types and fields are known, so renaming one has to
 * be matched wherever it is used.
 */
#include "game/props/PropTypes.h"

#include "engine/anim/Animator.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/props/PropDiamondItem.h"
#include "game/props/PropHammerItem.h"
#include "game/props/PropItem.h"
#include "game/props/PropMagnetItem.h"
#include "game/props/PropUndoItem.h"
#include "game/rules/EffectComponent.h"

namespace quell {

void RegisterPropTypes() {
    auto& r = engine::TypeRegistry::Instance();
    using engine::Component;
    // PropItem stands for the whole group: once it is registered, a repeated call changes nothing.
    if (r.Get<PropItem>()) return;
    r.Register<PropItem>("PropItem")
        .Base<Component>()
        .Factory()
        .Field("propType", &PropItem::propType)
        .Field("number", &PropItem::number)
        .Field("btnAdd", &PropItem::btnAdd)
        .Field("animator", &PropItem::animator);
    r.Register<PropHammerItem>("PropHammerItem")
        .Base<Component>()
        .Factory()
        .Field("propItem", &PropHammerItem::propItem)
        .Field("anim", &PropHammerItem::anim)
        .Field("image", &PropHammerItem::image)
        .Field("effect", &PropHammerItem::effect)
        .Field("light", &PropHammerItem::light)
        .Field("anchor", &PropHammerItem::anchor);
    // Only the references are exposed. originPosition is left out because Init takes it from the
    // transform.
    r.Register<PropMagnetItem>("PropMagnetItem")
        .Base<Component>()
        .Factory()
        .Field("propItem", &PropMagnetItem::propItem)
        .Field("connectEffect", &PropMagnetItem::connectEffect)
        .Field("magnetEffect", &PropMagnetItem::magnetEffect)
        .Field("image", &PropMagnetItem::image);
    // propItem may stay unset here, as Awake then takes the PropItem on the same game object.
    // canProp is runtime state and is not a field.
    r.Register<PropUndoItem>("PropUndoItem")
        .Base<Component>()
        .Factory()
        .Field("propItem", &PropUndoItem::propItem);
    r.Register<PropDiamondItem>("PropDiamondItem")
        .Base<Component>()
        .Factory()
        .Field("slider", &PropDiamondItem::slider)
        .Field("diamond", &PropDiamondItem::diamond)
        .Field("tailEffect", &PropDiamondItem::tailEffect)
        .Field("onEffect", &PropDiamondItem::onEffect);
}

}  // namespace quell
