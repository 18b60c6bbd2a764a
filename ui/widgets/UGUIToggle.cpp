/*
 * Mirrors a toggle control onto a pair of objects and an event. Start subscribes to the control;
 * its changes then reach OnValueChange, which switches the objects before telling listeners.
 */
#include "ui/widgets/UGUIToggle.h"

#include "core/log/QLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace quell {

bool UGUIToggle::isOn() const {
    const engine::Toggle* control = toggle.get();
    return control && control->isOn();
}

void UGUIToggle::SetIsOn(bool on) {
    if (engine::Toggle* control = toggle.get()) control->SetIsOn(on);
}

void UGUIToggle::Start() {
    if (!toggle) toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    engine::Toggle* control = toggle.get();
    if (!control) {
        QLog::Warning("UGUIToggle: no toggle on " + gameObject().name());
        return;
    }
    subscription_ = control->onValueChanged.AddListener([this](bool value) { OnValueChange(value); });
    // Subscribing reports only later changes, so the present value is pushed once by hand;
    // listeners already attached hear it too.
    OnValueChange(control->isOn());
}

void UGUIToggle::OnValueChange(bool value) {
    DoValueChange(value);
    onValueChangedEvent.Invoke(*this, value);
}

void UGUIToggle::DoValueChange(bool value) {
    if (engine::GameObject* off = offObject.get()) off->SetActive(!value);
    if (engine::GameObject* on = onObject.get()) on->SetActive(value);
}

void UGUIToggle::OnDestroy() {
    // The listener captures `this` and must not outlive the component.
    if (engine::Toggle* control = toggle.get()) control->onValueChanged.RemoveListener(subscription_);
    subscription_ = 0;
}

}  // namespace quell
