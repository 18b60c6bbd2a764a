#include "ui/widgets/UIToggleImageChange.h"

#include "core/scene/SceneUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace quell {

void UIToggleImageChange::Start() {
    toggle_ = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    if (engine::Toggle* toggle = toggle_.get())
        subscription_ = toggle->onValueChanged.AddListener([this](bool value) { OnValueChanged(value); });
}

void UIToggleImageChange::OnValueChanged(bool value) {
    SetImageState(value);
}

void UIToggleImageChange::SetImageState(bool value) {
    for (const auto& go : NormalImg)
        if (go) SceneUtils::SetActiveEx(go.get(), !value);
    for (const auto& go : SelectedImg)
        if (go) SceneUtils::SetActiveEx(go.get(), value);
}

void UIToggleImageChange::OnDestroy() {
    if (engine::Toggle* toggle = toggle_.get()) toggle->onValueChanged.RemoveListener(subscription_);
    subscription_ = 0;
}

}  // namespace quell
