/*
 * Gives the round records services that work without any managers behind them: the score state is
 * plainly stored, there are no daily challenges, and the difficulty draw is constant.
 */
#pragma once

#include "data/records/IRoundAchievements.h"
#include "data/records/IRoundDailyChallenges.h"
#include "data/records/IRoundDifficulty.h"

namespace quell {

// Stand-ins for the game's managers until they implement the round records' interfaces.
class NullRoundAchievements final : public IRoundAchievements {
public:
    // What a rebuild sets here is what the next snapshot reads back, so score, goal and nearly-max
    // count survive an undo.
    int currentScore() const override { return currentScore_; }
    void SetCurrentScore(int score) override { currentScore_ = score; }
    int nextScore() const override { return nextScore_; }
    void SetNextScore(int score) override { nextScore_ = score; }
    int nearlyMaxCount() const override { return nearlyMaxCount_; }
    void SetNearlyMaxCount(int count) override { nearlyMaxCount_ = count; }
    // As the lower bound of the restored goal, 0 leaves any non-negative goal unchanged.
    int GetMinNextScore() const override { return 0; }
    void RefreshRewardScore() override {}

private:
    int currentScore_ = 0;
    int nextScore_ = 0;
    int nearlyMaxCount_ = 0;
};

class NullRoundDailyChallenges final : public IRoundDailyChallenges {
public:
    std::optional<DailyData> GetDailyData(int) const override { return std::nullopt; }
};

class NullRoundDifficulty final : public IRoundDifficulty {
public:
    // RecordController::GetEasyLevel() therefore yields 0.
    int GetRandomLifetimeId() override { return 0; }
};

}  // namespace quell
