#include "ui/widgets/WidgetTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UGUIButtonActivate.h"
#include "ui/widgets/UGUIButtonColor.h"
#include "ui/widgets/UGUIButtonMessage.h"
#include "ui/widgets/UGUIButtonOffset.h"
#include "ui/widgets/UGUIButtonRotation.h"
#include "ui/widgets/UGUIButtonScale.h"
#include "ui/widgets/UGUIToggle.h"
#include "ui/widgets/UIToggleBinding.h"
#include "ui/widgets/UIToggleCell.h"
#include "ui/widgets/UIToggleDir.h"
#include "ui/widgets/UIToggleGoup.h"
#include "ui/widgets/UIToggleImage.h"
#include "ui/widgets/UIToggleImageChange.h"
#include "ui/widgets/UIToggleText.h"
#include "ui/widgets/UIToggleVisable.h"

namespace quell {

namespace {

// The offset, scale and rotation buttons share their fields.
template <class T>
void RegisterTransformButton(engine::TypeRegistry& r, const char* name) {
    r.Register<T>(name)
        .template Base<engine::Component>()
        .Factory()
        .Field("tweenTarget", &T::tweenTarget)
        .Field("hover", &T::hover)
        .Field("pressed", &T::pressed)
        .Field("duration", &T::duration);
}

void RegisterButtons(engine::TypeRegistry& r) {
    using engine::Component;
    r.Register<UGUIButtonColor>("UGUIButtonColor")
        .Base<Component>()
        .Factory()
        .Field("tweenTarget", &UGUIButtonColor::tweenTarget)
        .Field("hover", &UGUIButtonColor::hover)
        .Field("pressed", &UGUIButtonColor::pressed)
        .Field("disabledColor", &UGUIButtonColor::disabledColor)
        .Field("duration", &UGUIButtonColor::duration)
        .Property("state", &UGUIButtonColor::state, &UGUIButtonColor::SetStateProperty)
        .Property("isEnabled", &UGUIButtonColor::isEnabled, &UGUIButtonColor::SetIsEnabled)
        .Method("ResetDefaultColor", &UGUIButtonColor::ResetDefaultColor)
        .Method("CacheDefaultColor", &UGUIButtonColor::CacheDefaultColor);
    RegisterTransformButton<UGUIButtonOffset>(r, "UGUIButtonOffset");
    RegisterTransformButton<UGUIButtonScale>(r, "UGUIButtonScale");
    RegisterTransformButton<UGUIButtonRotation>(r, "UGUIButtonRotation");
    r.Register<UGUIButtonMessage>("UGUIButtonMessage")
        .Base<Component>()
        .Factory()
        .Field("target", &UGUIButtonMessage::target)
        .Field("functionName", &UGUIButtonMessage::functionName)
        .Field("trigger", &UGUIButtonMessage::trigger)
        .Field("includeChildren", &UGUIButtonMessage::includeChildren)
        .Method("OnDoubleClick", &UGUIButtonMessage::OnDoubleClick);
    r.Register<UGUIButtonActivate>("UGUIButtonActivate")
        .Base<Component>()
        .Factory()
        .Field("target", &UGUIButtonActivate::target)
        .Field("state", &UGUIButtonActivate::state)
        .Method("OnClick", &UGUIButtonActivate::OnClick);
}

void RegisterToggles(engine::TypeRegistry& r) {
    using engine::Component;
    r.Register<UGUIToggle>("UGUIToggle")
        .Base<Component>()
        .Factory()
        .Field("onObject", &UGUIToggle::onObject)
        .Field("offObject", &UGUIToggle::offObject)
        .Field("toggle", &UGUIToggle::toggle)
        .Property("isOn", &UGUIToggle::isOn, &UGUIToggle::SetIsOn)
        .Method("OnValueChange", &UGUIToggle::OnValueChange);
    r.Register<UIToggleCell>("UIToggleCell")
        .Base<Component>()
        .Factory()
        .Field("m_Toggle", &UIToggleCell::m_Toggle);
    r.Register<UIToggleGoup>("UIToggleGoup")
        .Base<Component>()
        .Factory()
        .Field("m_toggleCell", &UIToggleGoup::m_toggleCell)
        .ReadOnly("CurIndex", &UIToggleGoup::CurIndex)
        .Method("JumpTab", &UIToggleGoup::JumpTab);
    r.Register<UIToggleDir>("UIToggleDir")
        .Base<Component>()
        .Factory()
        .Field("UnSelectStatus", &UIToggleDir::UnSelectStatus)
        .Field("SelectStatus", &UIToggleDir::SelectStatus)
        .Method("OnChange", &UIToggleDir::OnChange);
    r.Register<UIToggleImage>("UIToggleImage")
        .Base<Component>()
        .Factory()
        .Field("NormalColor", &UIToggleImage::NormalColor)
        .Field("PressedColor", &UIToggleImage::PressedColor)
        .Method("OnChange", &UIToggleImage::OnChange);
    r.Register<UIToggleText>("UIToggleText")
        .Base<Component>()
        .Factory()
        .Field("NormalColor", &UIToggleText::NormalColor)
        .Field("PressedColor", &UIToggleText::PressedColor)
        .Method("OnChange", &UIToggleText::OnChange);
    r.Register<UIToggleImageChange>("UIToggleImageChange")
        .Base<Component>()
        .Factory()
        .Field("NormalImg", &UIToggleImageChange::NormalImg)
        .Field("SelectedImg", &UIToggleImageChange::SelectedImg)
        .Method("OnValueChanged", &UIToggleImageChange::OnValueChanged)
        .Method("SetImageState", &UIToggleImageChange::SetImageState);
    r.Register<UIToggleVisable>("UIToggleVisable")
        .Base<Component>()
        .Factory()
        .Field("defaultVisable", &UIToggleVisable::defaultVisable)
        .Method("OnChange", &UIToggleVisable::OnChange);
    r.Register<UIToggleBinding>("UIToggleBinding")
        .Base<Component>()
        .Factory()
        .Field("toggle", &UIToggleBinding::toggle)
        .Field("targets", &UIToggleBinding::targets)
        .Field("method", &UIToggleBinding::method)
        .Method("Notify", &UIToggleBinding::Notify);
}

}  // namespace

void RegisterWidgetTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<engine::Selectable>()) engine::RegisterControlTypes();
    RegisterButtons(r);
    RegisterToggles(r);
}

}  // namespace quell
