/*
 * Turns a target between its rest rotation and a hover or pressed rotation through a rotation
 * tween. Events reduce to OnPress or OnHover, which capture the rest once and compute the goal
 * from it, so repeated events do not build up a turn.
 */
#include "ui/widgets/UGUIButtonRotation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweenRotation.h"

namespace quell {

void UGUIButtonRotation::Start() {
    StartOnce();
}

void UGUIButtonRotation::StartOnce() {
    if (mStarted) return;
    mStarted = true;
    // The fallback has to be in place before the next line reads the rest rotation through it.
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(&transform());
    mRot = tweenTarget->localRotation();
}

void UGUIButtonRotation::TweenTo(glm::quat rotation) {
    if (!tweenTarget) return;
    if (UGUITweenRotation* tween = UGUITweenRotation::Begin(&tweenTarget->gameObject(), duration, rotation))
        tween->method = UGUITweener::Method::EaseInOut;
}

void UGUIButtonRotation::OnPress(bool isPressed) {
    if (!enabled()) return;
    StartOnce();
    // The offset stands on the right of the product, so it turns about the control's own axes as
    // they lie at rest, not the parent's.
    TweenTo(isPressed ? mRot * UGUITweenRotation::RotationOf(pressed) : mRot);
}

void UGUIButtonRotation::OnHover(bool isOver) {
    if (!enabled()) return;
    StartOnce();
    TweenTo(isOver ? mRot * UGUITweenRotation::RotationOf(hover) : mRot);
}

void UGUIButtonRotation::OnSelect(bool selected) {
    if (enabled()) OnHover(selected);
}

void UGUIButtonRotation::OnDisable() {
    // Without a captured rest there is nothing valid to restore.
    if (!mStarted || !tweenTarget) return;
    if (auto* tween = tweenTarget->gameObject().GetComponent<UGUITweenRotation>()) {
        tween->SetValue(mRot);
        tween->SetEnabled(false);
    }
}

void UGUIButtonRotation::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIButtonRotation::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIButtonRotation::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIButtonRotation::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIButtonRotation::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIButtonRotation::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

}  // namespace quell
