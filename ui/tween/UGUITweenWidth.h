#pragma once

#include "engine/scene/RectTransform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Resizes a UI rectangle's width in whole units; its height stays.
class UGUITweenWidth : public UGUITweener {
public:
    int from = 100;
    int to = 100;
    bool updateTable = false;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    // Truncated toward zero.
    int value();
    void SetValue(int v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenWidth* Begin(engine::RectTransform* widget, float duration, int width);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    engine::RectTransform* cachedRect();

    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
