/*
 * Lays the weights end to end as intervals over [0, total) and returns the index whose interval
 * holds one random draw.
 */
#include "core/random/WeightedPick.h"

#include <cstdint>
#include <limits>

#include "engine/object/Log.h"

namespace quell {

int PickWeightedIndex(std::span<const int> weights, IRandom& random) {
    if (weights.empty()) return -1;
    std::int64_t total = 0;
    // Negative weights count as zero, and the 64-bit sum can pass the int limit without
    // overflowing.
    for (int w : weights) total += w > 0 ? w : 0;
    // With no positive weight the first index is returned and no draw is used up.
    if (total == 0) return 0;
    if (total > std::numeric_limits<int>::max()) {
        engine::Log::Error("weights add up to {}, more than a draw can cover", total);
        return -1;
    }
    const int r = random.Range(0, static_cast<int>(total));
    std::int64_t start = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int w = weights[i] > 0 ? weights[i] : 0;
        // For weights 2, 0, 3 the intervals are [0, 2), an empty one and [2, 5), so a draw of 2
        // gives index 2.
        if (r >= start && r < start + w) return static_cast<int>(i);
        start += w;
    }
    // Only a source that ignores the asked range gets here.
    engine::Log::Error("random draw {} is outside [0, {})", r, total);
    return -1;
}

}  // namespace quell
