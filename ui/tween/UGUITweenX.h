#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Slides a UI rectangle sideways to whole positions; its y stays.
class UGUITweenX
    : public UGUIPropertyTweener<UGUITweenX, float, UGUITweenLerp::Rounded, UGUITweenFirstFrame::ShowFrom> {
public:
    UGUITweenX() : UGUIPropertyTweener(0.0f, 0.0f) {}

    bool updateTable = false;

    // The anchored x as it is, unrounded.
    float value();
    void SetValue(float v);

    static UGUITweenX* Begin(engine::RectTransform* widget, float duration, int x);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
