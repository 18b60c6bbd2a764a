#include "engine/anim/ParticleRandom.h"

namespace engine {

namespace {

// The stream the particles have always drawn from, so a seeded system looks as it did.
constexpr std::uint64_t kParticleStream = 721347520444481703ull;
constexpr std::uint64_t kAutoSeedStream = 0x5eed5eed5eedull;

}  // namespace

ParticleRandom::ParticleRandom(std::uint32_t seed) : random_(seed, kParticleStream) {}

void ParticleRandom::Seed(std::uint32_t seed) {
    random_.Seed(seed, kParticleStream);
}

std::uint32_t ParticleRandom::Next() {
    return random_.NextUInt32();
}

float ParticleRandom::Value() {
    return random_.NextFloat01();
}

float ParticleRandom::Range(float min, float max) {
    return random_.Range(min, max);
}

std::uint32_t ParticleRandom::NextAutoSeed() {
    static Random seeds(0, kAutoSeedStream);
    return seeds.NextUInt32();
}

}  // namespace engine
