#pragma once

#include "engine/ui/Image.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Fills an image part-way (a filled image's amount, 0 to 1).
class UGUITweenFillAmount : public UGUITweener {
public:
    float from = 0.0f;
    float to = 1.0f;
    bool updateTable = false;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    // The tween goes on the image's object.
    static UGUITweenFillAmount* Begin(engine::Image* image, float duration, float fillAmount);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    engine::Image* cachedImage();

    engine::Ref<engine::Image> mWidget;
};

}  // namespace quell
