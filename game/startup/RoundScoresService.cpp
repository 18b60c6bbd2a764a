/*
 * Holds no score itself: every call reads or changes the AchievementManager singleton, so both
 * always agree.
 */
#include "game/startup/RoundScoresService.h"

#include "meta/achievements/AchievementManager.h"

namespace quell {

int RoundScoresService::currentScore() const {
    return AchievementManager::Instance().currentScore;
}

// Goes through the manager's setter, which also moves the level and the targets on when the score
// has reached them.
void RoundScoresService::SetCurrentScore(int score) {
    AchievementManager::Instance().SetCurrentScore(score);
}

int RoundScoresService::nextScore() const {
    return AchievementManager::Instance().nextScore;
}

// Written straight to the field: the level is not worked out again and no change event is sent.
void RoundScoresService::SetNextScore(int score) {
    AchievementManager::Instance().nextScore = score;
}

int RoundScoresService::nearlyMaxCount() const {
    return AchievementManager::Instance().nearlyMaxCount;
}

void RoundScoresService::SetNearlyMaxCount(int count) {
    AchievementManager::Instance().nearlyMaxCount = count;
}

int RoundScoresService::GetMinNextScore() const {
    return AchievementManager::Instance().GetMinNextScore();
}

void RoundScoresService::RefreshRewardScore() {
    AchievementManager::Instance().RefreshRewardScore();
}

}  // namespace quell
