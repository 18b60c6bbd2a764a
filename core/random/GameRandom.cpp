#include "core/random/GameRandom.h"

#include <bit>

namespace quell {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

GameRandom::GameRandom(std::uint64_t seed) {
    Seed(seed);
}

void GameRandom::Seed(std::uint64_t seed) {
    // SplitMix spreads any seed, zero included, over a state that is never all zero.
    std::uint64_t a = SplitMix64(seed);
    std::uint64_t b = SplitMix64(seed);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t GameRandom::NextUInt32() {
    const std::uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

float GameRandom::NextFloat01() {
    return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777216.0f);
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased without a division in the common case.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float GameRandom::Range(float minInclusive, float maxInclusive) {
    const float t = static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace quell
