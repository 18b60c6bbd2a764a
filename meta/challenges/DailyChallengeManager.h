#pragma once

#include <optional>

#include "core/manager/Manager.h"
#include "data/records/IRoundDailyChallenges.h"
#include "data/types/DailyData.h"

namespace quell {

// The daily challenges until their pool is built: there are no challenges of the day, so every
// look-up finds none and the rounds use their own defaults.
class DailyChallengeManager : public Manager<DailyChallengeManager>, public IRoundDailyChallenges {
public:
    // The pool position of the over-max challenge last started (4 to 6).
    int NowOverMaxIndex = 4;
    // The sealed dice to free in the chain round.
    int ChainMaxNum = 0;

    std::optional<DailyData> GetDailyData(int index) const override;
    // Rebuilds the pool of the day; nothing to build yet.
    void RefreshAll();
};

}  // namespace quell
