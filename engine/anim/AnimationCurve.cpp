/*
 * Builds keyframe curves, samples them at a time and converts them to and from JSON. The factories
 * and FromJson all end in the constructor, which sorts the keys by time, and Evaluate depends on
 * that order for its binary search. Tangents are worked out when a curve is built, so evaluation
 * only reads the two keys around the requested time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Keys at the same time give 0 instead of a division by zero. From (1, 2) to (3, 8) the slope is 6
// / 2 = 3.
float Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

// Finiteness is tested after the conversion to float, so a number that turns infinite as a float
// is refused too.
bool ReadNumber(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort is stable because keys at equal times form a step, and their given order decides
    // which value the step ends on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so they become a single key holding the start value.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    // Flat tangents at both ends: a quarter of the way from 0 to 1 the curve has reached only
    // 0.15625.
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
    if (time >= keys_.back().time) return keys_.back().value;
    // The last key at or before `time`; keys at equal times are skipped past, so a step takes the later one.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Time is now strictly between the first and last key, so `next` is neither begin nor end and
    // both neighbours exist.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // This must come before the polynomial, where an infinite tangent would yield infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1, hence the factor dt. From (0, 0) to (2,
    // 10) with both slopes 5, time 1 gives 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Result<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& keys) {
    if (!keys.is_array() || keys.empty()) {
        return Error{"expected an array of keys, each [time, value] or [time, value, inTangent, outTangent]"};
    }
    std::vector<Keyframe> out;
    std::vector<bool> explicitTangents;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& k = keys[i];
        Keyframe key;
        bool ok = k.is_array() && (k.size() == 2 || k.size() == 4) && ReadNumber(k[0], key.time) &&
                  ReadNumber(k[1], key.value);
        if (ok && k.size() == 4) ok = ReadNumber(k[2], key.inTangent) && ReadNumber(k[3], key.outTangent);
        if (!ok) {
            return Error{
                fmt::format("key {}: expected [time, value] or [time, value, inTangent, outTangent] "
                            "of finite numbers",
                            i)};
        }
        // Only a time that goes backwards is refused; an equal time passes and makes a step.
        if (!out.empty() && key.time < out.back().time) {
            return Error{fmt::format("key {}: time {} comes before the previous key's {}", i, key.time,
                                     out.back().time)};
        }
        out.push_back(key);
        explicitTangents.push_back(k.size() == 4);
    }
    // A second pass, since an outgoing slope needs the following key. For [0,0], [1,2], [3,2] the
    // middle key gets 2 in and 0 out.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (explicitTangents[i]) continue;
        out[i].inTangent = i > 0 ? Slope(out[i - 1], out[i]) : 0.0f;
        out[i].outTangent = i + 1 < out.size() ? Slope(out[i], out[i + 1]) : 0.0f;
    }
    return AnimationCurve(std::move(out));
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json out = nlohmann::json::array();
    // Four numbers are written for each key, so finite tangents are read back as given instead of
    // being derived again.
    for (const Keyframe& k : keys_) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return out;
}

}  // namespace engine
