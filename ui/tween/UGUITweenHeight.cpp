/*
 * Drives the height of the object's rectangle in whole units by rewriting its size delta.
 */
#include "ui/tween/UGUITweenHeight.h"

#include <cmath>

namespace quell {

engine::RectTransform* UGUITweenHeight::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

int UGUITweenHeight::value() {
    engine::RectTransform* rect = cachedRect();
    // The fraction is dropped, so a height of 99.7 starts the tween from 99.
    return rect ? static_cast<int>(std::trunc(rect->sizeDelta().y)) : 0;
}

void UGUITweenHeight::SetValue(int v) {
    // The width is read afresh at each write, so it may change while the tween runs.
    if (engine::RectTransform* rect = cachedRect())
        rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(v)});
}

UGUITweenHeight* UGUITweenHeight::Begin(engine::RectTransform* widget, float duration, int height) {
    return BeginTo(widget ? &widget->gameObject() : nullptr, duration, height);
}

}  // namespace quell
