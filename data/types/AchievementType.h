#pragma once

namespace quell {

// The six achievement kinds, by what counts them.
enum class AchievementType : int {
    SpinNum = 0,
    MergeNum = 1,
    Merge6 = 2,
    PropUsed = 3,
    MiniGamePlayed = 4,
    TotalPlayed = 5,
};

}  // namespace quell
