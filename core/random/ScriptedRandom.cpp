/*
 * Plays back queued values in place of random ones, while ScopedRandom swaps a source in through
 * SharedRandom for the length of a scope.
 */
#include "core/random/ScriptedRandom.h"

#include <algorithm>

#include "core/random/SharedRandom.h"

namespace quell {

ScriptedRandom::ScriptedRandom(std::vector<int> ints, std::vector<float> floats)
    : ints_(ints.begin(), ints.end()), floats_(floats.begin(), floats.end()) {}

float ScriptedRandom::NextFloat01() {
    return Range(0.0f, 1.0f);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    intRequests_.emplace_back(minInclusive, maxExclusive);
    if (maxExclusive <= minInclusive || ints_.empty()) return minInclusive;
    const int value = ints_.front();
    ints_.pop_front();
    // A scripted 9 asked for in [0, 5) comes out as 4.
    return std::clamp(value, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::Range(float minInclusive, float /*maxInclusive*/) {
    if (floats_.empty()) return minInclusive;
    const float value = floats_.front();
    floats_.pop_front();
    // Unlike an integer, a float is handed out as scripted, without clamping.
    return value;
}

ScopedRandom::ScopedRandom(IRandom& source) : previous_(SharedRandom::Install(&source)) {}

// Nested scopes must end in reverse order for this to put the right source back.
ScopedRandom::~ScopedRandom() {
    SharedRandom::Install(previous_);
}

}  // namespace quell
