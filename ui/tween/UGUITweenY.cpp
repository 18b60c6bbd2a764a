/*
 * Connects the tween base to the y of the rectangle's anchored position; reads drop the fraction,
 * while writes store the value as given.
 */
#include "ui/tween/UGUITweenY.h"

#include <cmath>

namespace quell {

engine::RectTransform* UGUITweenY::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

float UGUITweenY::value() {
    engine::RectTransform* rect = cachedRect();
    // -3.7 reads as -3; an object without a rectangle reads as 0.
    return rect ? std::trunc(rect->anchoredPosition().y) : 0.0f;
}

void UGUITweenY::SetValue(float v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, v});
}

UGUITweenY* UGUITweenY::Begin(engine::RectTransform* widget, float duration, int y) {
    return BeginTo(widget ? &widget->gameObject() : nullptr, duration, static_cast<float>(y));
}

}  // namespace quell
