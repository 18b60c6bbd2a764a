#pragma once

#include <optional>

#include "data/types/DailyData.h"

namespace quell {

// Today's challenges, for the targets of the chain and collect rounds.
class IRoundDailyChallenges {
public:
    virtual ~IRoundDailyChallenges() = default;
    // The entry at that position of today's eight, or nothing when there are none.
    virtual std::optional<DailyData> GetDailyData(int index) const = 0;
};

}  // namespace quell
