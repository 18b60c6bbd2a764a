#pragma once

#include "engine/object/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Tints the object's UI graphic (a renderer is one too), else the first graphic among its
// children.
class UGUITweenColor : public UGUITweener {
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    // Black when there is nothing to tint.
    engine::Color value();
    void SetValue(engine::Color c);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenColor* Begin(engine::GameObject* go, float duration, engine::Color color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::Graphic> mWidget;
};

}  // namespace quell
