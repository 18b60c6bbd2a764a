#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/time/loom/Date.h"
#include "engine/tween/Tween.h"

namespace quell {

// Framework-wide services: one callback after a group of tweens, and a pseudo-random number that
// is the same on every device for a calendar date. Main thread only.
class CommonUtils {
public:
    // Runs `callback` once, after every present tween of the list has completed; at once when none
    // is present. A tween killed before completing never completes, and `callback` never runs.
    static void WhenAllComplete(const std::vector<std::optional<engine::TweenHandle>>& tweens,
                                std::function<void()> callback);

    // GetFixedDouble of a seed made from the date (Month * 31 + Year * 380 + Day).
    static double GetFixedRandom(const LoomFramework::Date& date);
    // The fractional part of sin(seed) * 10000, in 0..1.
    static double GetFixedDouble(int seed);
};

}  // namespace quell
