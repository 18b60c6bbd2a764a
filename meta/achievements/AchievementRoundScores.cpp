/*
 * Gives the round records direct access to the score fields of the AchievementManager it refers
 * to. The setters write a field and refresh nothing, so after restoring scores the caller must run
 * RefreshRewardScore itself to bring the reward segment in line with them.
 */
#include "meta/achievements/AchievementRoundScores.h"

#include "meta/achievements/AchievementManager.h"

namespace quell {

int AchievementRoundScores::currentScore() const {
    return manager_.currentScore;
}

void AchievementRoundScores::SetCurrentScore(int score) {
    manager_.currentScore = score;
}

int AchievementRoundScores::nextScore() const {
    return manager_.nextScore;
}

void AchievementRoundScores::SetNextScore(int score) {
    manager_.nextScore = score;
}

int AchievementRoundScores::nearlyMaxCount() const {
    return manager_.nearlyMaxCount;
}

void AchievementRoundScores::SetNearlyMaxCount(int count) {
    manager_.nearlyMaxCount = count;
}

int AchievementRoundScores::GetMinNextScore() const {
    return manager_.GetMinNextScore();
}

void AchievementRoundScores::RefreshRewardScore() {
    manager_.RefreshRewardScore();
}

}  // namespace quell
