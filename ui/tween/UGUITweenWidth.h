#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Resizes a UI rectangle's width in whole units; its height stays.
class UGUITweenWidth : public UGUIPropertyTweener<UGUITweenWidth, int, UGUITweenLerp::Rounded> {
public:
    UGUITweenWidth() : UGUIPropertyTweener(100, 100) {}

    bool updateTable = false;

    // Truncated toward zero.
    int value();
    void SetValue(int v);

    static UGUITweenWidth* Begin(engine::RectTransform* widget, float duration, int width);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
