#pragma once

#include <cstdint>

#include "core/random/GameRandom.h"
#include "core/random/IRandom.h"

namespace quell {

// The one generator every random choice of the game draws from. A built-in GameRandom serves
// until another source is installed (tests install a scripted one).
class SharedRandom {
public:
    static IRandom& Get();
    // Installs `source` (not owned; null restores the built-in generator); returns the previous one.
    static IRandom* Install(IRandom* source);
    static void Seed(std::uint64_t seed);
    static GameRandom& BuiltIn();
};

}  // namespace quell
