#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/delegates/UGUIEventDelegate.h"
#include "ui/tween/UGUIAnimationOrTween.h"

namespace quell {

// Plays a clip on a clip player or an animator state when a pointer event happens, through the
// active-animation driver it places on the animated object, and runs its own finish callbacks
// when the clip ends. Hover and press play forward on the way in and back on the way out.
class UGUIPlayAnimation : public engine::Component,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler {
public:
    using Trigger = UGUIAnimationOrTween::Trigger;
    using Direction = UGUIAnimationOrTween::Direction;
    using EnableCondition = UGUIAnimationOrTween::EnableCondition;
    using DisableCondition = UGUIAnimationOrTween::DisableCondition;

    // The player whose finish callbacks are running; empty otherwise.
    static engine::Ref<UGUIPlayAnimation> current;

    UGUIPlayAnimation();

    engine::Ref<engine::Animation> target;
    engine::Ref<engine::Animator> animator;  // used when there is no clip player
    std::string clipName;                    // empty: the default clip
    Trigger trigger = Trigger::OnClick;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    bool clearSelection = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    UGUIEventDelegate::List onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;
    bool dragHighlight = false;

    // Hover and press remember their state and play only on a change.
    bool dualState() const { return trigger == Trigger::OnHover || trigger == Trigger::OnPress; }

    void Play(bool forward) { Play(forward, true); }
    void PlayForward() { Play(true, true); }
    void PlayReverse() { Play(false, true); }
    void Play(bool forward, bool onlyIfDifferent);

    void OnClick();
    void OnDoubleClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool isSelected);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

    void Awake() override;
    // Finds the animation to drive and disables it, so only the driver moves it.
    void Start() override;

private:
    void OnFinished();
    bool Triggered(Trigger any, Trigger onTrue, Trigger onFalse, bool state) const;

    bool mStarted = false;
    bool mActivated = false;
    UGUICallback mFinishHandler;
};

}  // namespace quell
