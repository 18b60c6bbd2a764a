/*
 * Slides a target between its rest position and an offset from it. Pointer and selection handlers
 * forward to the bool methods, which make sure the rest position has been captured and then start
 * a position tween. Offsets are added to the stored rest position, not the present one, so
 * interrupted moves do not add up.
 */
#include "ui/widgets/UGUIButtonOffset.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell {

namespace {

// The position the position tween reads and writes, so the rest value and the tween agree.
glm::vec3 TweenedPosition(engine::Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) return rect->anchoredPosition3D();
    return t.localPosition();
}

}  // namespace

void UGUIButtonOffset::Start() {
    StartOnce();
}

void UGUIButtonOffset::StartOnce() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(&transform());
    // Must be read before a tween moves the target, or a displaced position would become the rest;
    // hence the handlers call StartOnce ahead of TweenTo.
    mPos = TweenedPosition(*tweenTarget);
}

void UGUIButtonOffset::TweenTo(glm::vec3 position) {
    if (!tweenTarget) return;
    if (UGUITweenPosition* tween = UGUITweenPosition::Begin(&tweenTarget->gameObject(), duration, position))
        tween->method = UGUITweener::Method::EaseInOut;
}

void UGUIButtonOffset::OnPress(bool isPressed) {
    mPressed = isPressed;
    if (!enabled()) return;
    StartOnce();
    // With rest at (10, 5, 0) and the default offset (2, -2, 0), a press heads for (12, 3, 0) and
    // a release for (10, 5, 0).
    TweenTo(isPressed ? mPos + pressed : mPos);
}

void UGUIButtonOffset::OnHover(bool isOver) {
    if (!enabled()) return;
    StartOnce();
    TweenTo(isOver ? mPos + hover : mPos);
}

void UGUIButtonOffset::OnSelect(bool selected) {
    if (enabled()) OnHover(selected);
}

void UGUIButtonOffset::OnDragOver() {
    if (!mPressed) return;
    StartOnce();
    TweenTo(mPos + hover);
}

void UGUIButtonOffset::OnDragOut() {
    if (!mPressed) return;
    StartOnce();
    TweenTo(mPos);
}

void UGUIButtonOffset::OnDisable() {
    // Before StartOnce the rest position is still zero, and writing it would throw the target to
    // the origin.
    if (!mStarted || !tweenTarget) return;
    if (auto* tween = tweenTarget->gameObject().GetComponent<UGUITweenPosition>()) {
        tween->SetValue(mPos);
        tween->SetEnabled(false);
    }
}

void UGUIButtonOffset::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIButtonOffset::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIButtonOffset::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIButtonOffset::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIButtonOffset::OnDrop(engine::PointerEventData&) {
    OnDragOver();
}
void UGUIButtonOffset::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIButtonOffset::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

}  // namespace quell
