#include "ui/widgets/WidgetTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UGUIToggle.h"
#include "ui/widgets/UIToggleCell.h"
#include "ui/widgets/UIToggleDir.h"
#include "ui/widgets/UIToggleGoup.h"
#include "ui/widgets/UIToggleImage.h"
#include "ui/widgets/UIToggleImageChange.h"
#include "ui/widgets/UIToggleText.h"
#include "ui/widgets/UIToggleVisable.h"

namespace quell {

namespace {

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
}

}  // namespace

void RegisterWidgetTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<engine::Selectable>()) engine::RegisterControlTypes();
    RegisterToggles(r);
}

}  // namespace quell
