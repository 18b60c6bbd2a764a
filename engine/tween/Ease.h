#pragma once

#include <functional>

namespace engine {

// Shapes of a tween's progress. The default for a new value tween is OutQuad: quick out of the
// blocks and settling gently, which suits most UI motion. Sequences default to Linear so that their
// nested tweens keep their own timing.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // t - sin(2 pi t) / (2 pi): flat at both ends, steeper in the middle than InOutSine.
    InOutCycloid,
    // The widget tweens' bounce, kept as their motion was tuned: breakpoints cut to six decimals
    // and a first arc of 7.5685, which lands 0.0008 above rest before the first bounce.
    InBounceRounded, OutBounceRounded,
};
// clang-format on

constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom curve: progress 0..1 in, shaped value out (0 at the start and 1 at the end, as a rule).
using EaseFunction = std::function<float(float)>;

// Back: `param` is the overshoot (default 1.70158). Elastic: `param` is the amplitude (default 1,
// values below 1 count as 1) and `period` the length of one swing (0: 0.3, or 0.45 for InOut).
// Other shapes ignore both. A negative `param` takes the default.
float EaseValue(Ease ease, float t, float param = -1.0f, float period = 0.0f);

// The ease a tween carries: a named shape with its parameters, or a custom curve.
class Easing {
public:
    Easing() = default;
    Easing(Ease ease, float param = -1.0f, float period = 0.0f)
        : ease_(ease), param_(param), period_(period) {}
    explicit Easing(EaseFunction curve) : curve_(std::move(curve)) {}

    float Evaluate(float t) const;
    Ease ease() const { return ease_; }
    bool isCustom() const { return static_cast<bool>(curve_); }

private:
    Ease ease_ = kDefaultEase;
    float param_ = -1.0f;
    float period_ = 0.0f;
    EaseFunction curve_;
};

}  // namespace engine
