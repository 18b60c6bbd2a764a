/*
 * Describes the board page and its components to the type registry: a name, a base and a factory
 * for each type and, for some, named fields tied to C++ members. The UI framework types go in
 * first if they are missing, because the page names UIPage as its base. The prop types follow at
 * the end.
 */
#include "game/board/PanelTypes.h"

#include "engine/anim/Animator.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ComboItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/board/MachineGuideMaskImage.h"
#include "game/board/MachinePanelX.h"
#include "game/board/MachineSkin.h"
#include "game/board/NextDiceItem.h"
#include "game/props/PropTypes.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

void RegisterPanelTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // UIPage stands for the whole framework set here: when it is found, the set is not registered
    // again.
    if (!r.Get<UIPage>()) RegisterUIFrameworkTypes();
    using engine::Component;

    r.Register<MachinePanelX>("MachinePanelX").Base<UIPage>().Factory();

    r.Register<HandItem>("HandItem")
        .Base<Component>()
        .Factory()
        .Field("EmojiShadow", &HandItem::EmojiShadow)
        .Field("DiceShadow", &HandItem::DiceShadow)
        .Field("Shadows", &HandItem::Shadows)
        .Field("startTransforms", &HandItem::startTransforms)
        .Field("shaodwDiffY", &HandItem::shaodwDiffY)
        .Field<engine::Ref<engine::Transform>>("gizmos", &HandItem::gizmos);

    r.Register<ComboItem>("ComboItem")
        .Base<Component>()
        .Factory()
        .Field("canvasGroup", &ComboItem::canvasGroup)
        .Field("image", &ComboItem::image)
        .Field("text", &ComboItem::text);

    // canProp is not a registered field; it starts false and the ready event sets it at run time.
    r.Register<NextDiceItem>("NextDiceItem").Base<Component>().Factory();

    // img is left out because MachineSkin::Init fetches it from the game object. spriteName may
    // stay empty, as Init then takes the name of the current sprite.
    r.Register<MachineSkin>("MachineSkin")
        .Base<Component>()
        .Factory()
        .Field("spriteName", &MachineSkin::spriteName)
        .Field("index", &MachineSkin::index);

    r.Register<MachineGuideMask>("MachineGuideMask")
        .Base<Component>()
        .Factory()
        .Field("TextGuide", &MachineGuideMask::TextGuide)
        .Field("CgGuide", &MachineGuideMask::CgGuide)
        .Field("MaskImage", &MachineGuideMask::MaskImage)
        .Field("HandAnimator", &MachineGuideMask::HandAnimator)
        .Field("TextContinue", &MachineGuideMask::TextContinue)
        .Field("HandRoot", &MachineGuideMask::HandRoot);

    r.Register<MachineGuideMaskHoles>("MachineGuideMaskHoles")
        .Base<Component>()
        .Factory()
        .Field("SlotGo", &MachineGuideMaskHoles::SlotGo);

    // The base is engine::Image, not Component as for the other parts registered here.
    r.Register<MachineGuideMaskImage>("MachineGuideMaskImage").Base<engine::Image>().Factory();

    RegisterPropTypes();
}

}  // namespace quell
