#pragma once

#include <cstdint>

namespace engine {

// The particle systems' random source: a small PCG generator, the same on every platform and
// compiler, so a seeded system replays exactly.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t Next();
    float Value();                      // [0, 1)
    float Range(float min, float max);  // [min, max)

    // Seeds for systems that pick their own: a fixed sequence, so a run can be replayed.
    static std::uint32_t NextAutoSeed();

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
