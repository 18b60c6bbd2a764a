/*
 * Turns pointer and selection events into plays on a UGUIActiveAnimation and passes the end on to
 * its own listeners. The event handlers reduce to calls with a flag, those check the trigger, and
 * Play picks the direction and the animation. The driver later calls mFinishHandler, which leads
 * to OnFinished.
 */
#include "ui/play/UGUIPlayAnimation.h"

#include "ui/delegates/UGUIMessage.h"
#include "ui/play/UGUIActiveAnimation.h"

namespace quell {

engine::Ref<UGUIPlayAnimation> UGUIPlayAnimation::current;

UGUIPlayAnimation::UGUIPlayAnimation() {
    // Holds a reference instead of a bare pointer, as the driver can sit on another object and
    // outlive this player.
    mFinishHandler = UGUICallback([self = engine::Ref<UGUIPlayAnimation>(this)] {
        if (UGUIPlayAnimation* player = self.get()) player->OnFinished();
    });
}

void UGUIPlayAnimation::Awake() {
    if (eventReceiver && UGUIEventDelegate::IsValid(&onFinished)) {
        eventReceiver.Reset();
        callWhenFinished.clear();
    }
}

void UGUIPlayAnimation::Start() {
    mStarted = true;
    // Children are searched only when neither animation was set, and an animator found there is
    // preferred to a clip player.
    if (!target && !animator)
        animator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>());
    if (engine::Animator* a = animator.get()) {
        if (a->enabled()) a->SetEnabled(false);
        return;
    }
    if (!target)
        target = engine::Ref<engine::Animation>(gameObject().GetComponentInChildren<engine::Animation>());
    if (engine::Animation* t = target.get(); t && t->enabled()) t->SetEnabled(false);
}

// The plain trigger accepts both states, the other two one each: OnPressTrue fires on pointer down
// but not on pointer up.
bool UGUIPlayAnimation::Triggered(Trigger any, Trigger onTrue, Trigger onFalse, bool state) const {
    return trigger == any || (trigger == onTrue && state) || (trigger == onFalse && !state);
}

void UGUIPlayAnimation::OnClick() {
    // Passing false lets each click play again, even in the same direction as before.
    if (enabled() && trigger == Trigger::OnClick) Play(true, false);
}

void UGUIPlayAnimation::OnDoubleClick() {
    if (enabled() && trigger == Trigger::OnDoubleClick) Play(true, false);
}

// The flag is also the direction, so with OnHoverFalse leaving the control plays playDirection
// reversed.
void UGUIPlayAnimation::OnHover(bool isOver) {
    if (enabled() && Triggered(Trigger::OnHover, Trigger::OnHoverTrue, Trigger::OnHoverFalse, isOver))
        Play(isOver, dualState());
}

void UGUIPlayAnimation::OnPress(bool isPressed) {
    if (enabled() && Triggered(Trigger::OnPress, Trigger::OnPressTrue, Trigger::OnPressFalse, isPressed))
        Play(isPressed, dualState());
}

void UGUIPlayAnimation::OnSelect(bool isSelected) {
    if (enabled() && Triggered(Trigger::OnSelect, Trigger::OnSelectTrue, Trigger::OnSelectFalse, isSelected))
        Play(isSelected, dualState());
}

void UGUIPlayAnimation::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}
void UGUIPlayAnimation::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIPlayAnimation::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIPlayAnimation::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIPlayAnimation::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIPlayAnimation::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIPlayAnimation::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

void UGUIPlayAnimation::Play(bool forward, bool onlyIfDifferent) {
    if (!target && !animator) return;
    if (onlyIfDifferent) {
        // mActivated starts false, so a hover exit or PlayReverse that comes before the first
        // forward play does nothing.
        if (mActivated == forward) return;
        mActivated = forward;
    }
    // Toggle stays Toggle either way.
    const Direction dir = forward ? playDirection : static_cast<Direction>(-static_cast<int>(playDirection));
    // The clip player wins when both are set.
    UGUIActiveAnimation* anim =
        target
            ? UGUIActiveAnimation::Play(target.get(), clipName, dir, ifDisabledOnPlay, disableWhenFinished)
            : UGUIActiveAnimation::Play(animator.get(), clipName, dir, ifDisabledOnPlay, disableWhenFinished);
    // Null means that the object is off and ifDisabledOnPlay does not allow the play. Reset and
    // the finish handler follow Play because Play sets the direction that Reset reads and empties
    // the driver's list.
    if (!anim) return;
    if (resetOnPlay) anim->Reset();
    // A legacy receiver alone must hear of the end too.
    if (!onFinished.empty() || (eventReceiver && !callWhenFinished.empty()))
        UGUIEventDelegate::Add(&anim->onFinished, mFinishHandler, true);
}

void UGUIPlayAnimation::OnFinished() {
    if (current) return;
    engine::Ref<UGUIPlayAnimation> self(this);
    current = self;
    UGUIEventDelegate::Execute(&onFinished);
    // A listener may have destroyed this player, so its members are read only while the reference
    // holds.
    if (self) {
        if (eventReceiver && !callWhenFinished.empty())
            UGUIMessage::Send(eventReceiver.get(), callWhenFinished);
        // The receiver is let go after the first end; later ends reach it only if it is set again.
        eventReceiver.Reset();
    }
    current = nullptr;
}

}  // namespace quell
