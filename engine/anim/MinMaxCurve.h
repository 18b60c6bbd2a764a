#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Color.h"
#include "engine/object/Result.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants, Curve };

// A particle setting: one number, a random pick between two, or a curve over the system's
// playback (0..1 of its duration) scaled by a multiplier. The constant, the upper constant and
// the multiplier are one and the same value.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curve;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(ParticleSystemCurveMode::Curve), constantMax(multiplier), curve(std::move(c)) {}

    float constant() const { return constantMax; }
    float curveMultiplier() const { return constantMax; }

    // At `time` (0..1 of the duration) with `random` in 0..1 picking between the two constants.
    float Evaluate(float time, float random) const;

    // 2 (a constant), [1, 3] (two constants) or { "curve": [keys], "multiplier": 2 }.
    static Result<MinMaxCurve> FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const MinMaxCurve&) const = default;
};

enum class ParticleSystemGradientMode { Color, TwoColors };

// A particle colour: one colour, or a random blend between two.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White();

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color min, Color max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    Color color() const { return colorMax; }
    Color Evaluate(float random) const;

    // "#RRGGBBAA" or ["#...", "#..."].
    static Result<MinMaxGradient> FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const MinMaxGradient&) const = default;
};

}  // namespace engine
