/*
 * Drives the fill amount of the image on the tween's own object, looking the image up again while
 * none is held.
 */
#include "ui/tween/UGUITweenFillAmount.h"

namespace quell {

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

UGUITweenFillAmount* UGUITweenFillAmount::Begin(engine::Image* image, float duration, float fillAmount) {
    UGUITweenFillAmount* comp =
        UGUITweener::Begin<UGUITweenFillAmount>(image ? &image->gameObject() : nullptr, duration);
    // The start is read from the image passed in, not through the tween's own lookup as BeginTo
    // would do.
    return comp ? comp->Aim(image->fillAmount(), fillAmount, duration) : nullptr;
}

}  // namespace quell
