#pragma once

#include <cstdint>

#include "engine/object/Random.h"

namespace engine {

// The particle systems' stream of the engine generator, so a seeded system replays exactly.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0);

    void Seed(std::uint32_t seed);
    std::uint32_t Next();
    float Value();                      // [0, 1)
    float Range(float min, float max);  // [min, max)

    // Seeds for systems that pick their own: a fixed sequence, so a run can be replayed.
    static std::uint32_t NextAutoSeed();

private:
    Random random_;
};

}  // namespace engine
