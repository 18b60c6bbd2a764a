#pragma once

#include "data/types/AchievementType.h"

namespace quell {

// The argument of "AchievementTipPanel": the medal tip of a reached achievement level.
struct AchievementTipPanelData {
    AchievementType AmType = AchievementType::SpinNum;
    // The collected level, which the tip's medal shows.
    int Level = 0;
};

}  // namespace quell
