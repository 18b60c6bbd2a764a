#pragma once

#include "data/records/IRoundAchievements.h"

namespace quell {

// The round records' view of the running round's score marks, kept by the achievement manager.
class RoundScoresService final : public IRoundAchievements {
public:
    int currentScore() const override;
    void SetCurrentScore(int score) override;
    int nextScore() const override;
    void SetNextScore(int score) override;
    int nearlyMaxCount() const override;
    void SetNearlyMaxCount(int count) override;
    int GetMinNextScore() const override;
    void RefreshRewardScore() override;
};

}  // namespace quell
