/*
 * Grows or shrinks a target by factors of its rest scale through a scale tween. Events reduce to
 * OnPress or OnHover, which capture the rest scale once and multiply from it, so repeated hovers
 * do not compound.
 */
#include "ui/widgets/UGUIButtonScale.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweenScale.h"

namespace quell {

void UGUIButtonScale::Start() {
    StartOnce();
}

void UGUIButtonScale::StartOnce() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(&transform());
    mScale = tweenTarget->localScale();
}

void UGUIButtonScale::TweenTo(glm::vec3 scale) {
    if (!tweenTarget) return;
    if (UGUITweenScale* tween = UGUITweenScale::Begin(&tweenTarget->gameObject(), duration, scale))
        tween->method = UGUITweener::Method::EaseInOut;
}

void UGUIButtonScale::OnPress(bool isPressed) {
    if (!enabled()) return;
    StartOnce();
    // The product is taken per axis: a rest of (2, 2, 1) with the default 1.05 gives (2.1, 2.1,
    // 1.05).
    TweenTo(isPressed ? mScale * pressed : mScale);
}

void UGUIButtonScale::OnHover(bool isOver) {
    if (!enabled()) return;
    StartOnce();
    // Leaving heads for the rest scale even if the button is still held down.
    TweenTo(isOver ? mScale * hover : mScale);
}

void UGUIButtonScale::OnSelect(bool selected) {
    if (enabled()) OnHover(selected);
}

void UGUIButtonScale::OnDisable() {
    if (!mStarted || !tweenTarget) return;
    if (auto* tween = tweenTarget->gameObject().GetComponent<UGUITweenScale>()) {
        // The value is written before the tween is switched off, so a control disabled in mid-move
        // is at rest when it comes back.
        tween->SetValue(mScale);
        tween->SetEnabled(false);
    }
}

void UGUIButtonScale::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIButtonScale::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIButtonScale::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIButtonScale::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIButtonScale::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIButtonScale::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

}  // namespace quell
