/*
 * Drives a colour tween on the target's graphic from pointer events. The pointer handlers feed the
 * hover, press and drag methods, which choose a state; SetState drops repeats and passes a real
 * change to UpdateColor, which maps it to a colour and starts the tween. The rest colour is read
 * from the graphic by OnInit, run by whichever entry point needs it first.
 */
#include "ui/widgets/UGUIButtonColor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UGUITweenColor.h"

namespace quell {

void UGUIButtonColor::OnInit() {
    // Stays true when there is no target, so a target must be assigned before the first call for
    // its colour to be read.
    mInitDone = true;
    engine::GameObject* target = tweenTarget.get();
    if (!target) return;
    engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
    if (!graphic) {
        // Nothing to tint: the component stays inert.
        tweenTarget.Reset();
        mInitDone = false;
        return;
    }
    mWidget = engine::Ref<engine::Graphic>(graphic);
    mDefaultColor = mStartingColor = graphic->color();
}

engine::Color UGUIButtonColor::defaultColor() {
    if (!mInitDone) OnInit();
    return mDefaultColor;
}

void UGUIButtonColor::SetDefaultColor(engine::Color color) {
    if (!mInitDone) OnInit();
    mDefaultColor = color;
    const State shown = mState;
    // SetState ignores an unchanged state, so the state is moved away first. Hover then differs
    // from Disabled and is tinted again, while a control that was Disabled matches and keeps its
    // disabled colour.
    mState = State::Disabled;
    SetState(shown, false);
}

void UGUIButtonColor::ResetDefaultColor() {
    SetDefaultColor(mStartingColor);
}

void UGUIButtonColor::CacheDefaultColor() {
    if (!mInitDone) OnInit();
}

void UGUIButtonColor::Start() {
    if (!mInitDone) OnInit();
    if (!isEnabled()) SetState(State::Disabled, true);
}

void UGUIButtonColor::OnDisable() {
    if (!mInitDone || !tweenTarget) return;
    // Back to Normal at once. No tween is added here: the object may be on its way out.
    mState = State::Normal;
    // An existing tween must be stopped as well as reset, or it would carry on towards the hover
    // or pressed colour.
    if (auto* tween = tweenTarget->GetComponent<UGUITweenColor>()) {
        tween->SetValue(mDefaultColor);
        tween->SetEnabled(false);
    } else if (engine::Graphic* graphic = mWidget.get()) {
        graphic->SetColor(mDefaultColor);
    }
}

void UGUIButtonColor::OnHover(bool isOver) {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    if (tweenTarget) SetState(isOver ? State::Hover : State::Normal, false);
}

void UGUIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    // A release goes to Normal even with the pointer still over the control; the hover tint
    // returns with the next enter.
    SetState(isPressed ? State::Pressed : State::Normal, false);
}

void UGUIButtonColor::OnDragOver() {
    if (isEnabled() && tweenTarget) SetState(State::Pressed, false);
}

void UGUIButtonColor::OnDragOut() {
    if (isEnabled() && tweenTarget) SetState(State::Normal, false);
}

void UGUIButtonColor::SetState(State state, bool instant) {
    if (!mInitDone) OnInit();
    if (mState == state) return;
    mState = state;
    UpdateColor(instant);
}

void UGUIButtonColor::UpdateColor(bool instant) {
    engine::GameObject* target = tweenTarget.get();
    if (!target) return;
    engine::Color color = mDefaultColor;
    switch (mState) {
        case State::Disabled:
            color = disabledColor;
            break;
        case State::Pressed:
            color = pressed;
            break;
        case State::Hover:
            color = hover;
            break;
        case State::Normal:
            break;
    }
    UGUITweenColor* tween = UGUITweenColor::Begin(target, duration, color);
    // An instant change still uses the tween, placed at its end value and switched off so that no
    // fade plays.
    if (tween && instant) {
        tween->SetValue(tween->to);
        tween->SetEnabled(false);
    }
}

void UGUIButtonColor::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIButtonColor::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIButtonColor::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIButtonColor::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIButtonColor::OnDrop(engine::PointerEventData&) {
    OnDragOver();
}

}  // namespace quell
