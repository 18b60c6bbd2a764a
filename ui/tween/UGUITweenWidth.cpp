#include "ui/tween/UGUITweenWidth.h"

#include <cmath>

namespace quell {

void UGUITweenWidth::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Int)) from = static_cast<int>(v.AsInt());
}

void UGUITweenWidth::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Int)) to = static_cast<int>(v.AsInt());
}

engine::RectTransform* UGUITweenWidth::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

int UGUITweenWidth::value() {
    engine::RectTransform* rect = cachedRect();
    return rect ? static_cast<int>(std::trunc(rect->sizeDelta().x)) : 0;
}

void UGUITweenWidth::SetValue(int v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetSizeDelta({static_cast<float>(v), rect->sizeDelta().y});
}

void UGUITweenWidth::OnUpdate(float factor, bool /*isFinished*/) {
    // Halves go to the even neighbour.
    SetValue(static_cast<int>(
        std::nearbyint(static_cast<float>(from) * (1.0f - factor) + static_cast<float>(to) * factor)));
}

UGUITweenWidth* UGUITweenWidth::Begin(engine::RectTransform* widget, float duration, int width) {
    UGUITweenWidth* comp =
        UGUITweener::Begin<UGUITweenWidth>(widget ? &widget->gameObject() : nullptr, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = width;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
