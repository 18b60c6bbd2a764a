/*
 * Evaluates particle settings and converts them to and from JSON. The shape of the JSON value
 * picks the mode, and ToJson writes the shape that FromJson reads back into that mode. Bad input
 * comes back as an Error.
 */
#include "engine/anim/MinMaxCurve.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A number too large for a float, such as 1e300, becomes infinite and is refused.
bool Number(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

bool ColorOf(const nlohmann::json& j, Color& out) {
    if (!j.is_string()) return false;
    auto c = Color::Parse(j.get_ref<const std::string&>());
    if (c) out = *c;
    return c.has_value();
}

}  // namespace

float MinMaxCurve::Evaluate(float time, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            // With 1 and 3, a random of 0.25 gives 1.5. The constants needn't be ordered: 3 and 1
            // give 2.5.
            return constantMin + (constantMax - constantMin) * random;
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(time) * constantMax;
    }
    return constantMax;
}

Result<MinMaxCurve> MinMaxCurve::FromJson(const nlohmann::json& j) {
    constexpr const char* kExpected =
        "expected a number, [min, max] or { \"curve\": [keys], \"multiplier\": number }";
    float a = 0, b = 0;
    if (Number(j, a)) return MinMaxCurve(a);
    if (j.is_array()) {
        if (j.size() == 2 && Number(j[0], a) && Number(j[1], b)) return MinMaxCurve(a, b);
        return Error{kExpected};
    }
    if (!j.is_object() || !j.contains("curve")) return Error{kExpected};
    // Unknown keys are errors, so a misspelt "multiplier" doesn't quietly leave the factor at 1.
    for (const auto& [key, value] : j.items())
        if (key != "curve" && key != "multiplier") return Error{kExpected};
    float multiplier = 1.0f;
    if (j.contains("multiplier") && !Number(j["multiplier"], multiplier)) return Error{kExpected};
    Result<AnimationCurve> curve = AnimationCurve::FromJson(j["curve"]);
    // Errors within the keys keep their own message, with "curve" added as context.
    if (!curve) return curve.error().WithContext("curve");
    return MinMaxCurve(multiplier, std::move(curve).value());
}

nlohmann::json MinMaxCurve::ToJson() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return {constantMin, constantMax};
        case ParticleSystemCurveMode::Curve:
            // Pairs led by a string make nlohmann build an object; the two bare numbers above
            // become an array.
            return {{"curve", curve.ToJson()}, {"multiplier", constantMax}};
    }
    return constantMax;
}

// A random of 0 gives colorMin and 1 gives colorMax; a single colour ignores it.
Color MinMaxGradient::Evaluate(float random) const {
    return mode == ParticleSystemGradientMode::Color ? colorMax : Color::Lerp(colorMin, colorMax, random);
}

Result<MinMaxGradient> MinMaxGradient::FromJson(const nlohmann::json& j) {
    Color a, b;
    if (ColorOf(j, a)) return MinMaxGradient(a);
    // Both entries must parse, so one bad colour rejects the pair.
    if (j.is_array() && j.size() == 2 && ColorOf(j[0], a) && ColorOf(j[1], b)) return MinMaxGradient(a, b);
    return Error{"expected a colour \"#RRGGBBAA\" or two of them"};
}

nlohmann::json MinMaxGradient::ToJson() const {
    if (mode == ParticleSystemGradientMode::Color) return colorMax.ToHex();
    return {colorMin.ToHex(), colorMax.ToHex()};
}

}  // namespace engine
