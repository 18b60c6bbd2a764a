#pragma once

#include <cstdint>

namespace engine {

// The one seeded generator everything random in the engine and the game draws from (PCG32: a
// 64-bit LCG with a permuted 32-bit output). Every draw is written out here rather than taken from
// <random>, whose distributions differ between standard libraries, so a seed gives the same draws
// everywhere. Each user takes its own stream, so two users with one seed still draw unrelated
// sequences and drawing in one never shifts another.
class Random {
public:
    Random(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream);

    std::uint32_t NextUInt32();
    // Uniform in [0, bound), unbiased; 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1), on a grid of 2^-24.
    float NextFloat01();
    // From `from` towards `to`, never reaching `to` (so [from, to) when from < to); `from` when equal.
    float Range(float from, float to);
    // Uniform in [minInclusive, maxInclusive], both ends reachable.
    float RangeInclusive(float minInclusive, float maxInclusive);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

}  // namespace engine
