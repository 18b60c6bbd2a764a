#include "ui/tween/UGUITweenX.h"

#include <cmath>

namespace quell {

void UGUITweenX::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenX::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

engine::RectTransform* UGUITweenX::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

float UGUITweenX::value() {
    engine::RectTransform* rect = cachedRect();
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void UGUITweenX::SetValue(float v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetAnchoredPosition({v, rect->anchoredPosition().y});
}

void UGUITweenX::OnUpdate(float factor, bool /*isFinished*/) {
    // Halves go to the even neighbour.
    SetValue(std::nearbyint(from * (1.0f - factor) + to * factor));
}

UGUITweenX* UGUITweenX::Begin(engine::RectTransform* widget, float duration, int x) {
    UGUITweenX* comp = UGUITweener::Begin<UGUITweenX>(widget ? &widget->gameObject() : nullptr, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = static_cast<float>(x);
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenX::Start() {
    if (delay == 0.0f) SetValue(from);
    UGUITweener::Start();
}

}  // namespace quell
