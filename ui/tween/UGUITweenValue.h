#pragma once

#include <functional>
#include <vector>

#include "ui/tween/UGUITweener.h"

namespace quell {

// A plain number tweened for whoever listens: each sample hands it to every onUpdate handler.
class UGUITweenValue : public UGUITweener {
public:
    using Handler = std::function<void(float)>;

    std::vector<Handler> onUpdate;
    float from = 0.0f;
    float to = 1.0f;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    float value() const { return _value; }
    void SetValue(float v) { _value = v; }

    void OnUpdate(float factor, bool isFinished) override;
    // From and to are the numbers given; each call adds `handler` once more. Without a duration
    // the handlers get the end value once, from the final sample.
    static UGUITweenValue* Begin(engine::GameObject* go, float duration, float from, float to,
                                 Handler handler);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    float _value = 0.0f;
};

}  // namespace quell
