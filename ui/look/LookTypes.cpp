/*
 * Describes the look components to the type registry, so that templates can create them by name
 * and set their data, and controls can call their operations by name. Each entry chains the
 * Component base, a factory and the members to expose, if there are any. Plain values and
 * references go in as fields, while data held in another form, such as an atlas pointer, goes
 * through a getter and setter pair that trades in names or JSON.
 */
#include "ui/look/LookTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/look/UIAtlasImage.h"
#include "ui/look/UIAtlasMono.h"
#include "ui/look/UIAudioTest.h"
#include "ui/look/UIColor.h"
#include "ui/look/UIColorControl.h"
#include "ui/look/UIColorMaker.h"
#include "ui/look/UIComplexImageMono.h"
#include "ui/look/UIInteractable.h"
#include "ui/look/UIInteractableColor.h"
#include "ui/look/UILabelButton.h"
#include "ui/look/UITextColor.h"

namespace quell {

void RegisterLookTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Selectable stands for the whole set of engine controls: when it is absent, they are
    // registered first, ahead of the components whose fields refer to engine UI types.
    if (!r.Get<engine::Selectable>()) engine::RegisterControlTypes();
    using engine::Component;

    // PresswedColor is both the member's name and the key templates use, so a rename has to reach
    // the templates too.
    r.Register<UIColor>("UIColor")
        .Base<Component>()
        .Factory()
        .Field("PresswedColor", &UIColor::PresswedColor)
        .Field("NormalColor", &UIColor::NormalColor)
        .Method("SetPressed", &UIColor::SetPressed);
    r.Register<UITextColor>("UITextColor")
        .Base<Component>()
        .Factory()
        .Field("PresswedColor", &UITextColor::PresswedColor)
        .Field("NormalColor", &UITextColor::NormalColor)
        .Field("txt", &UITextColor::txt)
        .Method("SetPressed", &UITextColor::SetPressed);
    // Colors passes through JSON in list order, and the index given to SetColor counts from 0 in
    // that list.
    r.Register<UIColorControl>("UIColorControl")
        .Base<Component>()
        .Factory()
        .Property("Colors", &UIColorControl::colorsJson, &UIColorControl::SetColorsJson)
        .Method("SetColor", &UIColorControl::SetColor);
    r.Register<UIColorMaker>("UIColorMaker")
        .Base<Component>()
        .Factory()
        .Field("NormalColor", &UIColorMaker::NormalColor)
        .Field("DisabledColor", &UIColorMaker::DisabledColor)
        .Method("OnNormal", &UIColorMaker::OnNormal)
        .Method("OnDisabled", &UIColorMaker::OnDisabled)
        .Method("OnChange", &UIColorMaker::OnChange);
    r.Register<UIInteractable>("UIInteractable")
        .Base<Component>()
        .Factory()
        .Field("NormalColor", &UIInteractable::NormalColor)
        .Field("BanColor", &UIInteractable::BanColor)
        .Method("SetColor", &UIInteractable::SetColor);
    r.Register<UIInteractableColor>("UIInteractableColor")
        .Base<Component>()
        .Factory()
        .Field("GraphicArr", &UIInteractableColor::GraphicArr)
        .Field("EnableColorC", &UIInteractableColor::EnableColorC)
        .Field("DisableColorC", &UIInteractableColor::DisableColorC)
        .Method("SetIneractable", &UIInteractableColor::SetIneractable);
    r.Register<UILabelButton>("UILabelButton")
        .Base<Component>()
        .Factory()
        .Field("button", &UILabelButton::button)
        .Field("label", &UILabelButton::label);

    // The atlas is written by name through SetAtlas, which is also callable as a method; target is
    // a plain reference.
    r.Register<UIAtlasImage>("UIAtlasImage")
        .Base<Component>()
        .Factory()
        .Property("atlas", &UIAtlasImage::atlasName, &UIAtlasImage::SetAtlas)
        .Field("target", &UIAtlasImage::target)
        .Method("SetAtlas", &UIAtlasImage::SetAtlas)
        .Method("SetSprite", &UIAtlasImage::SetSprite);
    r.Register<UIAtlasMono>("UIAtlasMono")
        .Base<Component>()
        .Factory()
        .Property("atlas", &UIAtlasMono::atlasName, &UIAtlasMono::SetAtlasName);
    // SetAtlasNames turns a JSON array of names into atlas pointers of the same order and length.
    r.Register<UIComplexImageMono>("UIComplexImageMono")
        .Base<Component>()
        .Factory()
        .Field("image", &UIComplexImageMono::image)
        .Property("atlasList", &UIComplexImageMono::atlasNames, &UIComplexImageMono::SetAtlasNames);
    // The factory is enough here: the component has no fields to set and hooks itself up in Awake.
    r.Register<UIAudioTest>("UIAudioTest").Base<Component>().Factory();
}

}  // namespace quell
