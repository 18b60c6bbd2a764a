#pragma once

#include <vector>

#include "data/types/EPropType.h"

namespace quell {

// The awards of an achievement level as two parallel lists.
struct AchievementAwardData {
    std::vector<EPropType> AwardTypes;
    std::vector<int> AwardCounts;

    // A count is kept only while the counts do not outnumber the types.
    void Add(EPropType type, int count);
};

}  // namespace quell
