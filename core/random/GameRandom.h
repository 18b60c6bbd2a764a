#pragma once

#include <cstdint>

#include "core/random/IRandom.h"
#include "engine/object/Random.h"

namespace quell {

// The game's stream of the engine generator, behind the interface game code draws through.
class GameRandom : public IRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull);

    void Seed(std::uint64_t seed);

    float NextFloat01() override;
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    engine::Random random_;
};

}  // namespace quell
