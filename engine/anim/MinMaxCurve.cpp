#include "engine/anim/MinMaxCurve.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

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

template <class T>
std::optional<T> Fail(std::string* error, const char* message) {
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

float MinMaxCurve::Evaluate(float time, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * random;
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(time) * constantMax;
    }
    return constantMax;
}

std::optional<MinMaxCurve> MinMaxCurve::FromJson(const nlohmann::json& j, std::string* error) {
    constexpr const char* kExpected =
        "expected a number, [min, max] or { \"curve\": [keys], \"multiplier\": number }";
    float a = 0, b = 0;
    if (Number(j, a)) return MinMaxCurve(a);
    if (j.is_array()) {
        if (j.size() == 2 && Number(j[0], a) && Number(j[1], b)) return MinMaxCurve(a, b);
        return Fail<MinMaxCurve>(error, kExpected);
    }
    if (!j.is_object() || !j.contains("curve")) return Fail<MinMaxCurve>(error, kExpected);
    for (const auto& [key, value] : j.items())
        if (key != "curve" && key != "multiplier") return Fail<MinMaxCurve>(error, kExpected);
    float multiplier = 1.0f;
    if (j.contains("multiplier") && !Number(j["multiplier"], multiplier))
        return Fail<MinMaxCurve>(error, kExpected);
    std::string curveError;
    auto curve = AnimationCurve::FromJson(j["curve"], &curveError);
    if (!curve) {
        if (error) *error = "curve: " + curveError;
        return std::nullopt;
    }
    return MinMaxCurve(multiplier, std::move(*curve));
}

nlohmann::json MinMaxCurve::ToJson() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return {constantMin, constantMax};
        case ParticleSystemCurveMode::Curve:
            return {{"curve", curve.ToJson()}, {"multiplier", constantMax}};
    }
    return constantMax;
}

Color MinMaxGradient::Evaluate(float random) const {
    return mode == ParticleSystemGradientMode::Color ? colorMax : Color::Lerp(colorMin, colorMax, random);
}

std::optional<MinMaxGradient> MinMaxGradient::FromJson(const nlohmann::json& j, std::string* error) {
    Color a, b;
    if (ColorOf(j, a)) return MinMaxGradient(a);
    if (j.is_array() && j.size() == 2 && ColorOf(j[0], a) && ColorOf(j[1], b)) return MinMaxGradient(a, b);
    return Fail<MinMaxGradient>(error, "expected a colour \"#RRGGBBAA\" or two of them");
}

nlohmann::json MinMaxGradient::ToJson() const {
    if (mode == ParticleSystemGradientMode::Color) return colorMax.ToHex();
    return {colorMin.ToHex(), colorMax.ToHex()};
}

}  // namespace engine
