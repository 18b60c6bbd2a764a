#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Result.h"

namespace engine {

// One key of a curve. Tangents are slopes (value per second); an infinite tangent on either side
// of a segment holds the left key's value over it (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A curve through keys joined by cubic Hermite segments, clamped to the first and last key's value
// outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in time order (equal times make a step).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    // The time of the last key, 0 without keys.
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // From an array of keys, each [time, value] (linear tangents toward its neighbours) or
    // [time, value, inTangent, outTangent], in time order.
    static Result<AnimationCurve> FromJson(const nlohmann::json& keys);
    nlohmann::json ToJson() const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
