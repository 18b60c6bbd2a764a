#pragma once

#include <array>
#include <cstdint>

#include "core/random/IRandom.h"

namespace quell {

// The game's generator (xoshiro128**). Written out here rather than taken from <random> so a seed
// gives the same draws with every standard library.
class GameRandom : public IRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull);

    void Seed(std::uint64_t seed);

    float NextFloat01() override;
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    std::uint32_t NextUInt32();

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace quell
