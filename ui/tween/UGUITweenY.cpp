#include "ui/tween/UGUITweenY.h"

#include <cmath>

namespace quell {

void UGUITweenY::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenY::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

engine::RectTransform* UGUITweenY::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

float UGUITweenY::value() {
    engine::RectTransform* rect = cachedRect();
    return rect ? std::trunc(rect->anchoredPosition().y) : 0.0f;
}

void UGUITweenY::SetValue(float v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, v});
}

void UGUITweenY::OnUpdate(float factor, bool /*isFinished*/) {
    // Halves go to the even neighbour.
    SetValue(std::nearbyint(from * (1.0f - factor) + to * factor));
}

UGUITweenY* UGUITweenY::Begin(engine::RectTransform* widget, float duration, int y) {
    UGUITweenY* comp = UGUITweener::Begin<UGUITweenY>(widget ? &widget->gameObject() : nullptr, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = static_cast<float>(y);
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenY::Start() {
    if (delay == 0.0f) SetValue(from);
    UGUITweener::Start();
}

}  // namespace quell
