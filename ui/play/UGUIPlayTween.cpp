/*
 * The trigger handlers all end in Play, which collects the target's tweens, counts those of the
 * chosen group in mActive and starts them with one shared finish callback. Finishing tweens come
 * back through OnFinished, which counts mActive down and runs the group's callbacks at zero.
 * Independently of that count, Update watches the same tweens through mTweens and can switch the
 * target off once they have stopped. A Play that gets past its inactive-target check replaces
 * both, so the bookkeeping of a run still in progress starts over.
 */
#include "ui/play/UGUIPlayTween.h"

#include "core/ui/UGUITools.h"
#include "ui/delegates/UGUIMessage.h"

namespace quell {

engine::Ref<UGUIPlayTween> UGUIPlayTween::current;

UGUIPlayTween::UGUIPlayTween() {
    // The callback holds a Ref instead of a bare this, so a tween finishing after this component
    // is gone finds the Ref empty and does nothing.
    mFinishHandler = UGUICallback([self = engine::Ref<UGUIPlayTween>(this)] {
        if (UGUIPlayTween* group = self.get()) group->OnFinished();
    });
}

void UGUIPlayTween::Awake() {
    // A scene that has moved to finish callbacks no longer needs the legacy receiver.
    if (eventReceiver && UGUIEventDelegate::IsValid(&onFinished)) {
        eventReceiver.Reset();
        callWhenFinished.clear();
    }
}

void UGUIPlayTween::Start() {
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::GameObject>(&gameObject());
}

void UGUIPlayTween::OnEnable() {
    if (trigger == Trigger::OnEnable) Play(true);
}

// The one-sided triggers pass for one state only: with OnHoverFalse, entering (state true) is
// refused, while leaving passes and leads to Play(false), a backward run under Direction::Forward.
bool UGUIPlayTween::Triggered(Trigger any, Trigger onTrue, Trigger onFalse, bool state) const {
    return trigger == any || (trigger == onTrue && state) || (trigger == onFalse && !state);
}

void UGUIPlayTween::OnClick() {
    if (enabled() && trigger == Trigger::OnClick) Play(true);
}

void UGUIPlayTween::OnDoubleClick() {
    if (enabled() && trigger == Trigger::OnDoubleClick) Play(true);
}

void UGUIPlayTween::OnHover(bool isOver) {
    if (!enabled() || !Triggered(Trigger::OnHover, Trigger::OnHoverTrue, Trigger::OnHoverFalse, isOver))
        return;
    mActivated = isOver && trigger == Trigger::OnHover;
    Play(isOver);
}

void UGUIPlayTween::OnPress(bool isPressed) {
    if (!enabled() || !Triggered(Trigger::OnPress, Trigger::OnPressTrue, Trigger::OnPressFalse, isPressed))
        return;
    mActivated = isPressed && trigger == Trigger::OnPress;
    Play(isPressed);
}

void UGUIPlayTween::OnSelect(bool isSelected) {
    if (!enabled() ||
        !Triggered(Trigger::OnSelect, Trigger::OnSelectTrue, Trigger::OnSelectFalse, isSelected))
        return;
    mActivated = isSelected && trigger == Trigger::OnSelect;
    Play(isSelected);
}

void UGUIPlayTween::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}
void UGUIPlayTween::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIPlayTween::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIPlayTween::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIPlayTween::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIPlayTween::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIPlayTween::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

void UGUIPlayTween::Play(bool forward) {
    mActive = 0;
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : &gameObject();
    if (!go->activeInHierarchy()) {
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        UGUITools::SetActive(go, true);
    }

    std::vector<engine::Ref<UGUITweener>> tweens;
    const std::vector<UGUITweener*> found =
        includeChildren ? go->GetComponentsInChildren<UGUITweener>() : go->GetComponents<UGUITweener>();
    for (UGUITweener* tw : found)
        if (tw->IsAlive()) tweens.emplace_back(tw);
    // Tweens of other groups are kept too; the loops here and in Update filter by tweenGroup.
    mTweens = tweens;
    if (tweens.empty()) {
        if (disableWhenFinished != DisableCondition::DoNotDisable)
            UGUITools::SetActive(tweenTarget.get(), false);
        return;
    }

    // Reverse inverts the request: the Play(true) of a click runs backwards, the Play(false) of a
    // hover exit forwards.
    if (playDirection == Direction::Reverse) forward = !forward;
    // Counted before any starts: a tween that finishes inside its own start must not end the
    // group while the others have yet to begin.
    for (const auto& tw : tweens)
        if (tw && tw->tweenGroup == tweenGroup) ++mActive;

    bool activated = false;
    for (const auto& ref : tweens) {
        UGUITweener* tw = ref.get();
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        // The flag limits this renewed activation to one attempt per Play, even if the target
        // stays inactive under an inactive parent.
        if (!activated && !go->activeInHierarchy()) {
            activated = true;
            UGUITools::SetActive(go, true);
        }
        if (playDirection == Direction::Toggle) {
            // Added before the tween starts, so that one finishing inside its own start still
            // reaches OnFinished and is counted down.
            UGUIEventDelegate::Add(&tw->onFinished, mFinishHandler, true);
            tw->Toggle();
        } else {
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) {
                tw->Play(forward);
                tw->ResetToBeginning();
            }
            UGUIEventDelegate::Add(&tw->onFinished, mFinishHandler, true);
            tw->Play(forward);
        }
    }
}

void UGUIPlayTween::OnFinished() {
    // With three tweens mActive goes 3, 2, 1, 0 and only the last call passes; a late finish after
    // Play has left the count at 0 makes it -1 and is ignored. A set current also returns here, so
    // group callbacks never nest.
    if (--mActive != 0 || current) return;
    // A callback may destroy this component; self then turns empty and the members below are left
    // alone.
    engine::Ref<UGUIPlayTween> self(this);
    current = self;
    UGUIEventDelegate::Execute(&onFinished);
    if (self) {
        // The legacy receiver hears about the first finish only.
        if (eventReceiver && !callWhenFinished.empty())
            UGUIMessage::Send(eventReceiver.get(), callWhenFinished);
        eventReceiver.Reset();
    }
    current = nullptr;
}

void UGUIPlayTween::Update() {
    // mTweens doubles as the pending flag: Play sets it and one verdict clears it, so a target
    // switched on again later is not switched off by an old run.
    if (disableWhenFinished == DisableCondition::DoNotDisable || !mTweens) return;
    bool properDirection = true;
    for (const auto& ref : *mTweens) {
        UGUITweener* tw = ref.get();
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        if (tw->enabled()) return;  // still playing: look again next frame
        if (!UGUIAnimationOrTween::Matches(disableWhenFinished, tw->direction())) properDirection = false;
    }
    if (properDirection) UGUITools::SetActive(tweenTarget.get(), false);
    mTweens.reset();
}

}  // namespace quell
