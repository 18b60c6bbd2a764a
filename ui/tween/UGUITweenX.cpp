/*
 * Connects the tween base to the x of the rectangle's anchored position, with the rectangle looked
 * up on first use and again whenever the stored reference is empty.
 */
#include "ui/tween/UGUITweenX.h"

#include <cmath>

namespace quell {

engine::RectTransform* UGUITweenX::cachedRect() {
    if (!mWidget) mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    return mWidget.get();
}

float UGUITweenX::value() {
    engine::RectTransform* rect = cachedRect();
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void UGUITweenX::SetValue(float v) {
    // The setter takes both coordinates, so the present y is read back and passed through.
    if (engine::RectTransform* rect = cachedRect())
        rect->SetAnchoredPosition({v, rect->anchoredPosition().y});
}

UGUITweenX* UGUITweenX::Begin(engine::RectTransform* widget, float duration, int x) {
    return BeginTo(widget ? &widget->gameObject() : nullptr, duration, static_cast<float>(x));
}

}  // namespace quell
