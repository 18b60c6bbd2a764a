#pragma once

#include "data/records/IRoundAchievements.h"

namespace quell {

class AchievementManager;

// The round records' view of the achievement manager: they restore its fields as saved, without
// the side effects of its own setters.
class AchievementRoundScores final : public IRoundAchievements {
public:
    explicit AchievementRoundScores(AchievementManager& manager) : manager_(manager) {}

    int currentScore() const override;
    void SetCurrentScore(int score) override;
    int nextScore() const override;
    void SetNextScore(int score) override;
    int nearlyMaxCount() const override;
    void SetNearlyMaxCount(int count) override;
    int GetMinNextScore() const override;
    void RefreshRewardScore() override;

private:
    AchievementManager& manager_;
};

}  // namespace quell
