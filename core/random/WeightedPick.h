#pragma once

#include <span>

#include "core/random/IRandom.h"

namespace quell {

// Draws a position with probability weight / total: r is drawn from [0, total) and position i owns
// [start, start + weight). All weights zero gives 0, an empty list -1. A negative weight counts as
// zero (it can own no draw); a total beyond int range is refused with an error line and -1.
int PickWeightedIndex(std::span<const int> weights, IRandom& random);

}  // namespace quell
