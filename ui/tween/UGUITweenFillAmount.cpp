#include "ui/tween/UGUITweenFillAmount.h"

namespace quell {

void UGUITweenFillAmount::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenFillAmount::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

engine::Image* UGUITweenFillAmount::cachedImage() {
    if (!mWidget) mWidget = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    return mWidget.get();
}

float UGUITweenFillAmount::value() {
    engine::Image* image = cachedImage();
    return image ? image->fillAmount() : 0.0f;
}

void UGUITweenFillAmount::SetValue(float v) {
    if (engine::Image* image = cachedImage()) image->SetFillAmount(v);
}

void UGUITweenFillAmount::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

UGUITweenFillAmount* UGUITweenFillAmount::Begin(engine::Image* image, float duration, float fillAmount) {
    UGUITweenFillAmount* comp =
        UGUITweener::Begin<UGUITweenFillAmount>(image ? &image->gameObject() : nullptr, duration);
    if (!comp) return nullptr;
    comp->from = image->fillAmount();
    comp->to = fillAmount;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
