/*
 * Tracks the round's score against three marks: the next level's target, the reward target and the
 * gem mark. AddScore only raises the score and sends the change event; the Is methods then tell
 * whether a mark is reached, and the Refresh methods move the marks on. OnInit and ResetScore
 * bring all of them back to the start of a round. Between OnInit and OnDestroy the round records
 * reach these values through roundScores_.
 */
#include "meta/achievements/AchievementManager.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "data/records/RoundRecordServices.h"
#include "services/analytics/DotManager.h"

namespace quell {

void AchievementManager::OnInit() {
    Manager::OnInit();
    // The steps start over with the run.
    RewardScores = {1500, 3000};
    rewardStepDropped_ = false;
    level = 0;
    currentScore = 0;
    rewardStartScore = 0;
    rewardTargetScore = RewardScores.front();
    DropFirstRewardStepIfDue();
    nextScore = GetTargetScoreByLevel(1);
    RefreshNearlyScore(static_cast<float>(kGemInterval));
    RoundRecordServices::SetAchievements(&roundScores_);
}

void AchievementManager::OnDestroy() {
    // The records were given the address of a member of this manager, so it is withdrawn before
    // the teardown.
    RoundRecordServices::SetAchievements(nullptr);
    Manager::OnDestroy();
}

// Once a main-game round has been counted, the short first step goes: {1500, 3000} becomes {3000}.
// The flag limits this to once per OnInit, and the size check keeps the list from running empty.
void AchievementManager::DropFirstRewardStepIfDue() {
    if (rewardStepDropped_ || RewardScores.size() < 2) return;
    if (DotManager::Instance().TotalMainPlayCount() <= 0) return;
    RewardScores.erase(RewardScores.begin());
    rewardStepDropped_ = true;
}

void AchievementManager::ResetScore() {
    level = 0;
    currentScore = 0;
    rewardStartScore = 0;
    // Has to come before RefreshRewardScore, which works out the target from the list as it then
    // stands.
    DropFirstRewardStepIfDue();
    RefreshRewardScore();
    nextScore = GetTargetScoreByLevel(level + 1);
    // Comes last because it sends the change event, and listeners should find every value already
    // reset.
    RefreshNearlyScore(static_cast<float>(kGemInterval));
}

void AchievementManager::AddScore(int score, bool isGemScore) {
    currentScore += score;
    // Gem points raise the mark by the same amount as the score, so they bring the next gem no
    // closer.
    if (isGemScore) nearlyMaxCount += score;
    EventManager::TriggerEvent(ON_ACHIEVEMENT_CHANGED);
}

void AchievementManager::SetCurrentScore(int score) {
    currentScore = score;
    RefreshScoreState(false);
}

// Below the next target nothing changes unless forced, so a lowered score keeps its level. The
// level is worked out from the score itself, so one large jump can pass several levels at once.
void AchievementManager::RefreshScoreState(bool force) {
    if (currentScore < nextScore && !force) return;
    level = GenerateLevel();
    nextScore = GetTargetScoreByLevel(level + 1);
    if (currentScore >= rewardTargetScore) RefreshRewardScore();
}

// Adds up steps until the sum exceeds the score, repeating the last step when the list runs out.
// With steps 1500 and 3000 and a score of 5000 the sums are 1500, 4500 and 7500, so the target is
// 7500 and the start 4500. A score exactly on a sum moves on to the next one.
void AchievementManager::RefreshRewardScore() {
    if (RewardScores.empty()) return;
    const int count = static_cast<int>(RewardScores.size());
    int sum = 0;
    int step = 0;
    for (int i = 0; sum <= currentScore; ++i) {
        step = RewardScores[std::min(i, count - 1)];
        if (step <= 0) return;  // a step that never moves would never end
        sum += step;
    }
    rewardTargetScore = sum;
    rewardStartScore = sum - step;
}

void AchievementManager::RefreshNearlyScore(float interval) {
    nearlyMaxCount = currentScore + static_cast<int>(interval);
    EventManager::TriggerEvent(ON_ACHIEVEMENT_CHANGED);
}

// Returns the number of targets reached, where equal counts as reached. Past the base scores, each
// further multiple of the last one adds a level: at two and a half times that score the division
// gives 1, so the level is 4.
int AchievementManager::GenerateLevel() const {
    for (int i = 0; i < static_cast<int>(baseAchieveScores.size()); ++i)
        if (currentScore < baseAchieveScores[i]) return i;
    const int top = baseAchieveScores.back();
    return 3 + (currentScore - top) / top;
}

// The inverse of GenerateLevel: level 4 needs twice the last base score and level 5 three times.
// Both must change together, or the next target could lie at or below the current score.
int AchievementManager::GetTargetScoreByLevel(int targetLevel) const {
    if (targetLevel < 1) return 0;
    if (targetLevel <= 3) return baseAchieveScores[targetLevel - 1];
    return baseAchieveScores.back() * (targetLevel - 2);
}

// A zero on either side means not reached, so a round that has not scored yet does not count.
bool AchievementManager::IsScoreReached() const {
    return currentScore != 0 && nextScore != 0 && currentScore >= nextScore;
}

bool AchievementManager::IsRewardReached() const {
    return currentScore != 0 && rewardTargetScore != 0 && currentScore >= rewardTargetScore;
}

// Not const, because a mark of 0 counts as not set: the call then places it kGemInterval above the
// score, which sends the change event, and answers false. A reached mark stays until
// RefreshNearlyScore or a setter moves it.
bool AchievementManager::IsDiamondReached() {
    if (currentScore < nearlyMaxCount) return false;
    if (nearlyMaxCount != 0) return true;
    RefreshNearlyScore(static_cast<float>(kGemInterval));
    return false;
}

}  // namespace quell
