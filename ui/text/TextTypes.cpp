/*
 * Describes the text components to the type registry, so that they can be created and their fields
 * and methods reached by name. The order matters: the engine's control types and BaseMeshEffect
 * come first, because the components below name engine classes as their bases.
 */
#include "ui/text/TextTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/text/ContentSize.h"
#include "ui/text/EmptyRaycaster.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/UILinkText.h"
#include "ui/text/UIRectClip.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {

void RegisterTextTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Selectable stands for the whole set of control types: if it is registered, the set is taken
    // as present.
    if (!r.Get<engine::Selectable>()) engine::RegisterControlTypes();
    using engine::Component;

    // Checked on its own, since TextSpacing needs it as a base. It gets no factory, so it serves
    // as a base only.
    if (!r.Get<engine::BaseMeshEffect>())
        r.Register<engine::BaseMeshEffect>("BaseMeshEffect").Base<engine::UIBehaviour>();
    // The value goes through the setter instead of the public field, so a write by name also marks
    // the graphic dirty.
    r.Register<TextSpacing>("TextSpacing")
        .Base<engine::BaseMeshEffect>()
        .Factory()
        .Property("_textSpacing", &TextSpacing::textSpacing, &TextSpacing::SetTextSpacing);
    r.Register<ContentSize>("ContentSize")
        .Base<Component>()
        .Factory()
        .Field("readList", &ContentSize::readList)
        .Field("type", &ContentSize::type)
        .Method("UpdateSize", &ContentSize::UpdateSize);
    r.Register<EmptyRaycaster>("EmptyRaycaster").Base<engine::Graphic>().Factory();
    r.Register<UILinkText>("UILinkText")
        .Base<Component>()
        .Factory()
        .Field("linkColor", &UILinkText::linkColor)
        .Field("hitPadding", &UILinkText::hitPadding);
    r.Register<UIRectClip>("UIRectClip")
        .Base<Component>()
        .Factory()
        .Field("maskRtf", &UIRectClip::maskRtf)
        .Method("setClip", &UIRectClip::setClip);

    // Calls by name take the int form, as the board's labels use it.
    void (UITextNumberAnimation::*setNumber)(int, bool) = &UITextNumberAnimation::SetTextNumber;
    // The typed pointer picks one of two overloads, which the bare name could not. A member
    // pointer carries no default arguments, so the registered form includes the bool.
    r.Register<UITextNumberAnimation>("UITextNumberAnimation")
        .Base<Component>()
        .Factory()
        .Field("NumberText", &UITextNumberAnimation::NumberText)
        .Field("Duration", &UITextNumberAnimation::Duration)
        .ReadOnly("currentNmber", &UITextNumberAnimation::currentNumber)
        .Method("SetTextNumber", setNumber);
}

}  // namespace quell
