#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Resizes a UI rectangle's height in whole units; its width stays.
class UGUITweenHeight : public UGUIPropertyTweener<UGUITweenHeight, int, UGUITweenLerp::Rounded> {
public:
    UGUITweenHeight() : UGUIPropertyTweener(100, 100) {}

    bool updateTable = false;

    // Truncated toward zero.
    int value();
    void SetValue(int v);

    static UGUITweenHeight* Begin(engine::RectTransform* widget, float duration, int height);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
