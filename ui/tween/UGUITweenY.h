#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Slides a UI rectangle up or down to whole positions; its x stays.
class UGUITweenY
    : public UGUIPropertyTweener<UGUITweenY, float, UGUITweenLerp::Rounded, UGUITweenFirstFrame::ShowFrom> {
public:
    UGUITweenY() : UGUIPropertyTweener(0.0f, 0.0f) {}

    bool updateTable = false;

    // The anchored y truncated toward zero.
    float value();
    void SetValue(float v);

    static UGUITweenY* Begin(engine::RectTransform* widget, float duration, int y);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
