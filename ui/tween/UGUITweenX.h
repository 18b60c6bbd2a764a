#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Slides a UI rectangle sideways to whole positions; its y stays.
class UGUITweenX : public UGUITweener {
public:
    float from = 0.0f;
    float to = 0.0f;
    bool updateTable = false;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    // The anchored x as it is, unrounded.
    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenX* Begin(engine::RectTransform* widget, float duration, int x);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void Start() override;

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
