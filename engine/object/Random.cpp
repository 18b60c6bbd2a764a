#include "engine/object/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr float kFloatStep = 1.0f / 16777216.0f;  // 2^-24: every value a float holds exactly

}  // namespace

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    // The stream picks the LCG's increment, which must be odd; the seed is mixed in between two
    // steps so that small seeds do not start near each other.
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply and reject (Lemire): the high word is the draw; the low words that would favour some
    // results are drawn again, and the division that finds them runs only near the edge.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32u);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBelow(span)));
}

float Random::NextFloat01() {
    return static_cast<float>(NextUInt32() >> 8u) * kFloatStep;
}

float Random::Range(float from, float to) {
    const float value = from + (to - from) * NextFloat01();
    // Rounding can land a draw close to `to` on it; the open end stays open.
    if (from < to && value >= to) return std::nextafter(to, from);
    if (from > to && value <= to) return std::nextafter(to, from);
    return value;
}

float Random::RangeInclusive(float minInclusive, float maxInclusive) {
    const float t = static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777215.0f);
    const float value = minInclusive + (maxInclusive - minInclusive) * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
