#include "engine/anim/ParticleRandom.h"

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;

}  // namespace

void ParticleRandom::Seed(std::uint32_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t ParticleRandom::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float ParticleRandom::Value() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

float ParticleRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

std::uint32_t ParticleRandom::NextAutoSeed() {
    static std::uint32_t counter = 0;
    // A Weyl step mixed by a finaliser spreads consecutive seeds far apart.
    std::uint32_t x = (counter += 0x9e3779b9u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

}  // namespace engine
