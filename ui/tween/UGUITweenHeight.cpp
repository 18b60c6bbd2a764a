#include "ui/tween/UGUITweenHeight.h"

#include <cmath>

namespace quell {

void UGUITweenHeight::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Int)) from = static_cast<int>(v.AsInt());
}

void UGUITweenHeight::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Int)) to = static_cast<int>(v.AsInt());
}

engine::RectTransform* UGUITweenHeight::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

int UGUITweenHeight::value() {
    engine::RectTransform* rect = cachedRect();
    return rect ? static_cast<int>(std::trunc(rect->sizeDelta().y)) : 0;
}

void UGUITweenHeight::SetValue(int v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(v)});
}

void UGUITweenHeight::OnUpdate(float factor, bool /*isFinished*/) {
    // Halves go to the even neighbour.
    SetValue(static_cast<int>(
        std::nearbyint(static_cast<float>(from) * (1.0f - factor) + static_cast<float>(to) * factor)));
}

UGUITweenHeight* UGUITweenHeight::Begin(engine::RectTransform* widget, float duration, int height) {
    UGUITweenHeight* comp =
        UGUITweener::Begin<UGUITweenHeight>(widget ? &widget->gameObject() : nullptr, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = height;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
