#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Fades an object through a canvas group, added when the object has none.
class UGUITweenAlpha : public UGUITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    void Start() override;

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::CanvasGroup> mRect;
};

}  // namespace quell
