#pragma once

#include <functional>
#include <vector>

#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// A plain number tweened for whoever listens: each sample hands it to every onUpdate handler.
class UGUITweenValue : public UGUIPropertyTweener<UGUITweenValue, float> {
public:
    using Handler = std::function<void(float)>;

    UGUITweenValue() : UGUIPropertyTweener(0.0f, 1.0f) {}

    std::vector<Handler> onUpdate;

    float value() const { return _value; }
    void SetValue(float v) { _value = v; }

    void OnUpdate(float factor, bool isFinished) override;
    // From and to are the numbers given; each call adds `handler` once more. Without a duration
    // the handlers get the end value once, from the final sample.
    static UGUITweenValue* Begin(engine::GameObject* go, float duration, float from, float to,
                                 Handler handler);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    float _value = 0.0f;
};

}  // namespace quell
