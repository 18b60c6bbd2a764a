#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/manager/Manager.h"
#include "meta/achievements/AchievementRoundScores.h"

namespace quell {

// The score marks of the round being played: the score levels that open the score page (400,
// 800, 1500, then every further 1500), the reward milestones that open the reward box, and the
// gem interval of 500 points. The values belong to the running round: they are reset at each new
// round and saved and restored with it by the round records. The board reads and writes the
// fields directly. Main thread only.
class AchievementManager : public Manager<AchievementManager> {
public:
    static constexpr std::string_view ON_ACHIEVEMENT_CHANGED = "ON_ACHIEVEMENT_CHANGED";
    static constexpr int kGemInterval = 500;

    // Score levels 1 to 3.
    std::array<int, 3> baseAchieveScores{400, 800, 1500};
    // The reward steps: [1500, 3000], then [3000] once a main-game round has been started.
    static inline std::vector<int> RewardScores{1500, 3000};

    int currentScore = 0;
    int nextScore = 0;
    // The score at which the next gem unlocks.
    int nearlyMaxCount = 0;
    int rewardStartScore = 0;
    int rewardTargetScore = 0;
    // -1 before initialisation.
    int level = -1;

    int SaveSelaNum() const { return saveSelaNum; }
    void SetSaveSelaNum(int value) { saveSelaNum = value; }

    void OnInit() override;
    void OnDestroy() override;

    // The start of a new round.
    void ResetScore();
    // Gem points (isGemScore) move the next gem along with the score.
    void AddScore(int score, bool isGemScore);
    void SetCurrentScore(int score);
    void RefreshScoreState(bool force);
    // Finds the reward segment the current score lies in; a score on a milestone starts the next.
    void RefreshRewardScore();
    void RefreshNearlyScore(float interval);
    int GenerateLevel() const;
    int GetTargetScoreByLevel(int targetLevel) const;
    int GetCurrentLevelScore() const { return GetTargetScoreByLevel(level); }
    int GetMinNextScore() const { return baseAchieveScores[0]; }
    bool IsScoreReached() const;
    bool IsRewardReached() const;
    bool IsDiamondReached();
    int GenerateNextRewardScoreNeed() const { return rewardTargetScore - rewardStartScore; }
    int GenerateRewardValue() const { return currentScore - rewardStartScore; }

private:
    static void DropFirstRewardStepIfDue();
    static inline bool rewardStepDropped_ = false;

    int saveSelaNum = 0;
    AchievementRoundScores roundScores_{*this};
};

}  // namespace quell
