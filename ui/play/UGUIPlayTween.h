#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/delegates/UGUIEventDelegate.h"
#include "ui/tween/UGUIAnimationOrTween.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Plays the tweens of one group on a target object (and, optionally, its active descendants)
// when a pointer event or the component's enabling happens, runs its own finish callbacks once
// the last of them has finished, and can switch the target off when all of them ended in a
// chosen direction.
class UGUIPlayTween : public engine::Component,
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

    // The group whose finish callbacks are running; empty otherwise.
    static engine::Ref<UGUIPlayTween> current;

    UGUIPlayTween();

    engine::Ref<engine::GameObject> tweenTarget;  // the own object when none
    int tweenGroup = 0;
    Trigger trigger = Trigger::OnClick;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;  // restart only the tweens that are not playing
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    UGUIEventDelegate::List onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // The only way to play a Manual group.
    void Play(bool forward);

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
    void Start() override;
    void OnEnable() override;
    // Switches the target off once every tween of the group has stopped in the chosen direction.
    void Update() override;

    int activeCount() const { return mActive; }

private:
    // Runs once per finishing tween; the last one runs the group's callbacks.
    void OnFinished();
    bool Triggered(Trigger any, Trigger onTrue, Trigger onFalse, bool state) const;

    std::optional<std::vector<engine::Ref<UGUITweener>>> mTweens;
    bool mStarted = false;
    int mActive = 0;
    bool mActivated = false;
    // One callback for every tween, so a tween played twice holds it once.
    UGUICallback mFinishHandler;
};

}  // namespace quell
