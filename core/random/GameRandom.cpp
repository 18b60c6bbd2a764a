/*
 * Forwards each draw to the engine generator, adding only a fixed stream.
 */
#include "core/random/GameRandom.h"

namespace quell {

namespace {

// The constructor and Seed pass this same stream, so the seed is the only input that varies.
constexpr std::uint64_t kGameStream = 0x6a09e667f3bcc909ull;

}  // namespace

GameRandom::GameRandom(std::uint64_t seed) : random_(seed, kGameStream) {}

void GameRandom::Seed(std::uint64_t seed) {
    random_.Seed(seed, kGameStream);
}

float GameRandom::NextFloat01() {
    return random_.NextFloat01();
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
    return random_.Range(minInclusive, maxExclusive);
}

float GameRandom::Range(float minInclusive, float maxInclusive) {
    return random_.RangeInclusive(minInclusive, maxInclusive);
}

}  // namespace quell
