#pragma once

#include "engine/ui/Image.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Fills an image part-way (a filled image's amount, 0 to 1).
class UGUITweenFillAmount : public UGUIPropertyTweener<UGUITweenFillAmount, float> {
public:
    UGUITweenFillAmount() : UGUIPropertyTweener(0.0f, 1.0f) {}

    bool updateTable = false;

    float value();
    void SetValue(float v);

    // The tween goes on the image's object.
    static UGUITweenFillAmount* Begin(engine::Image* image, float duration, float fillAmount);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::Image* cachedImage();

    engine::Ref<engine::Image> mWidget;
};

}  // namespace quell
