/*
 * Draws tween random floats from a seeded generator on a fixed stream, returning min for an empty
 * or reversed range.
 */
#include "engine/tween/TweenRandom.h"

namespace engine {

namespace {

constexpr std::uint64_t kTweenStream = 0x7e3779b97f4a7c15ull;

}  // namespace

SeededTweenRandom::SeededTweenRandom(std::uint32_t seed) : random_(seed, kTweenStream) {}

float SeededTweenRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    return random_.Range(min, max);
}

}  // namespace engine
