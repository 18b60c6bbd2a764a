#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Fades an object through a canvas group, added when the object has none.
class UGUITweenAlpha : public UGUIPropertyTweener<UGUITweenAlpha, float, UGUITweenLerp::Clamped,
                                                  UGUITweenFirstFrame::ShowFrom> {
public:
    UGUITweenAlpha() : UGUIPropertyTweener(1.0f, 1.0f) {}

    float value();
    void SetValue(float v);

    static UGUITweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::CanvasGroup> mRect;
};

}  // namespace quell
