/*
 * Reads and writes sizeDelta().x of the object's rectangle for the tween base through one
 * reference that is filled on first use; without a rectangle, a read gives 0 and a write does
 * nothing.
 */
#include "ui/tween/UGUITweenWidth.h"

#include <cmath>

namespace quell {

engine::RectTransform* UGUITweenWidth::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

int UGUITweenWidth::value() {
    engine::RectTransform* rect = cachedRect();
    // Truncation drops the fraction: 99.9 reads as 99 and -0.5 as 0.
    return rect ? static_cast<int>(std::trunc(rect->sizeDelta().x)) : 0;
}

void UGUITweenWidth::SetValue(int v) {
    if (engine::RectTransform* rect = cachedRect())
        rect->SetSizeDelta({static_cast<float>(v), rect->sizeDelta().y});
}

UGUITweenWidth* UGUITweenWidth::Begin(engine::RectTransform* widget, float duration, int width) {
    return BeginTo(widget ? &widget->gameObject() : nullptr, duration, width);
}

}  // namespace quell
