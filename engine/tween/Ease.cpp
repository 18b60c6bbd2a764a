/*
 * Maps a tween's progress to a shaped value. EaseValue picks the formula for a named shape, built
 * from the small helpers above it, and Easing::Evaluate uses it unless a custom curve is set.
 * Shapes that come in three forms share one curve: Out is In turned around, and InOut joins two
 * half-size pieces that meet at 0.5. Nothing here clamps progress in general, so callers should
 * pass 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultOvershoot = 1.70158f;

// Four parabolas of equal width factor, each shifted to its own low point. The first reaches
// 7.5625 / 2.75^2 = 1 at t = 1/2.75; the next dips to 0.75 at 1.5/2.75 and climbs back to 1. At t
// = 1 the last gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutBounceRounded(float t) {
    if (t < 0.363636f) return 7.5685f * t * t;
    if (t < 0.727272f) {
        t -= 0.545454f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 0.90909f) {
        t -= 0.818181f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.9545454f;
    return 7.5625f * t * t + 0.984375f;
}

// Penner's elastic: an amplitude (at least 1) and the period of one swing; `s` is the phase shift
// that starts the swing at the rest value.
struct Elastic {
    float amplitude, period, shift;
    // The shift is chosen so that both waves equal -1 at zero, whatever the amplitude, which lets
    // the callers start or end exactly at rest. Amplitude 2 with period 0.3 gives 0.3 / (2 pi) *
    // asin(0.5) = 0.025. Raising small amplitudes to 1 also keeps the argument of asin within its
    // domain; a quarter period is the same formula at amplitude 1.
    Elastic(float a, float p) : amplitude(a), period(p) {
        if (amplitude < 1.0f) {
            amplitude = 1.0f;
            shift = period / 4.0f;
        } else {
            shift = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
        }
    }
    // The decaying wave at `u` seconds from the end of the swing (u <= 0 before it).
    float Wave(float u) const {
        return amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * (2.0f * kPi) / period);
    }
    // The same wave with the decay reversed: it starts at full strength at t = 0 and fades as t
    // grows.
    float WaveOut(float t) const {
        return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2.0f * kPi) / period);
    }
};

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The factor 2^(n-1) scales the first half to end at 0.5. For n = 3 and t = 0.25 it gives 4 *
// 0.015625 = 0.0625, half of what InPower returns at 0.5.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float param, float period) {
    // The one parameter has two readings, so both are worked out here and each shape takes its
    // own. Zero is a real value, not a request for the default: an overshoot of 0 turns InBack
    // into a plain cubic.
    const float overshoot = param < 0.0f ? kDefaultOvershoot : param;
    const float amplitude = param < 0.0f ? 1.0f : param;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The power never reaches zero: at t = 0 it would still give 2^-10, about 0.001. The
            // explicit ends in the Expo cases make a tween start and finish exactly on its values.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // Rounding or a t slightly outside the range could make the difference negative, and
            // the square root would then be NaN; max holds it at zero.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::max(0.0f, 1.0f - Power(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Leaves the 0 to 1 range on purpose: with the default overshoot, t = 0.4 gives about
            // 0.173 - 0.272 = -0.099, a pull back before the move.
            return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutBack: {
            // Whatever s is, both branches give 0.5 at t = 0.5, so a changed overshoot leaves no
            // jump in the middle.
            const float s = overshoot * 1.525f;
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((s + 1.0f) * u - s)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((s + 1.0f) * (u - 2.0f) + s) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            // The wave has decayed only to about a thousandth at its far end, so the ends are
            // returned exactly.
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            const float p = period > 0.0f ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
            const Elastic e(amplitude, p);
            if (ease == Ease::InElastic) return -e.Wave(t - 1.0f);
            if (ease == Ease::OutElastic) return e.WaveOut(t) + 1.0f;
            // Stretches progress to -1..1, with the two waves meeting at zero. Both are -1 there,
            // so the left side gives 0.5 and the right side -0.5 + 1 = 0.5.
            const float u = 2.0f * t - 1.0f;
            return u < 0.0f ? -0.5f * e.Wave(u) : 0.5f * e.WaveOut(u) + 1.0f;
        }
        case Ease::InBounce:
            // The In form plays the Out bounce backwards and upside down, so changes to OutBounce
            // carry over to all three shapes.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InOutCycloid:
            return t - std::sin(2.0f * kPi * t) / (2.0f * kPi);
        case Ease::InBounceRounded:
            return 1.0f - OutBounceRounded(1.0f - t);
        case Ease::OutBounceRounded:
            return OutBounceRounded(t);
    }
    return t;
}

float Easing::Evaluate(float t) const {
    // A custom curve replaces the named shape entirely; the stored shape and its parameters are
    // then ignored.
    return curve_ ? curve_(t) : EaseValue(ease_, t, param_, period_);
}

}  // namespace engine
