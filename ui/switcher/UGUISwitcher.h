#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell {

// An on-off switch: a click slides the knob with a position tween (forwards to OFF, backwards to
// ON) and the label follows once the slide has finished. Between the click and the finish
// `isOn` already holds the new state.
class UGUISwitcher : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // the object's own, taken at creation
    engine::Ref<engine::Text> switcherText;
    engine::Ref<UGUITweenPosition> posTween;  // from: the ON position, to: the OFF position
    std::function<void(bool)> onValueChange;
    bool isOn = false;
    float m_cachedDuration = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    void OnSwitchClick();
    // Sets the state from code: the knob jumps there, and the finish reports it as usual.
    void SetSwithcer(bool isOn);
    // The tween's finish: reports the state, restores the authored duration, updates the label.
    void DisPlayText();

private:
    void Play(bool forward);
};

}  // namespace quell
