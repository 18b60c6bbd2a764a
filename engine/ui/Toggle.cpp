/*
 * Holds an on/off value and keeps it in step with a check graphic and an optional group. Clicks
 * that flip and the public setters go through Set, which settles the value with the group before
 * showing it and raising onValueChanged. A toggle is registered with its group only while enabled,
 * so OnEnable joins and OnDisable leaves.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    graphic_ = std::move(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_ == group) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = std::move(group);
    ToggleGroup* g = group_.get();
    // While inactive only the reference is kept; OnEnable registers later.
    if (!g || !isActiveAndEnabled()) return;
    g->RegisterToggle(*this);
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked: the others may then switch off because this one counts as
    // on, and a toggle going off is no longer counted by AnyTogglesOn.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(*this, notify);
        } else if (!g->allowSwitchOff() && !g->AnyTogglesOn()) {
            isOn_ = true;  // the group keeps one on: nothing changed
            return;
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(*this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Click();
}

void Toggle::OnSubmit(BaseEventData&) {
    Click();
}

void Toggle::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (flipOnClick_) SetIsOn(!isOn_);
    onClick.Invoke();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
