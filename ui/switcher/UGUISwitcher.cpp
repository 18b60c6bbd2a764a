/*
 * Flips an on-off state and lets a position tween carry the change to the screen. A click or
 * SetSwithcer sets isOn first and then plays the tween, whose finish runs DisPlayText; that reads
 * isOn, so callback and label get the state of that moment. SetSwithcer shortens the duration for
 * its run, and DisPlayText puts back the value Awake saved.
 */
#include "ui/switcher/UGUISwitcher.h"

#include <memory>

#include "core/log/QLog.h"
#include "ui/delegates/UGUIEventDelegate.h"

namespace quell {

namespace {
// Short enough that the knob arrives within the frame that set it.
constexpr float kInstantDuration = 0.001f;
}  // namespace

void UGUISwitcher::Awake() {
    button = GetComponent<engine::Button>();
    if (!switcherText) {
        QLog::Info("toggleText不能为空");
        return;
    }
    if (!posTween) {
        QLog::Info("posTween不能为空");
        return;
    }
    if (button) {
        button->onClick.AddListener([this] { OnSwitchClick(); });
    } else {
        QLog::Warning("UGUISwitcher: no button on " + gameObject().name());
    }
    posTween->AddOnFinished(std::make_shared<UGUIEventDelegate>(UGUICallback([this] { DisPlayText(); })));
    m_cachedDuration = posTween->duration;
}

void UGUISwitcher::OnDestroy() {
    if (button) button->onClick.RemoveAllListeners();
    // A tween that outlives the switch must not call back into it.
    if (posTween) posTween->onFinished.clear();
}

void UGUISwitcher::OnSwitchClick() {
    // Forward leads to OFF, so the old state is also the direction: from on, wasOn is true and the
    // knob slides to OFF.
    const bool wasOn = isOn;
    isOn = !isOn;
    Play(wasOn);
}

void UGUISwitcher::SetSwithcer(bool on) {
    isOn = on;
    if (!posTween) return;
    posTween->duration = kInstantDuration;
    Play(!on);
}

void UGUISwitcher::DisPlayText() {
    if (onValueChange) onValueChange(isOn);
    if (posTween) posTween->duration = m_cachedDuration;
    if (switcherText) switcherText->SetText(isOn ? "ON" : "OFF");
}

void UGUISwitcher::Play(bool forward) {
    if (posTween) posTween->Play(forward);
}

}  // namespace quell
