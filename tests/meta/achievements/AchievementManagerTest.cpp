/*
 * Checks the marks a round's score is measured against: score levels, reward milestones and the
 * gem mark, and how saved rounds put them back. Two helpers play a round in small steps and note
 * each mark as it is met. The manager is shared, so the fixture initialises it for each test and
 * destroys it afterwards, and tests may write its public fields directly to reach a given state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventManager.h"
#include "data/records/RoundRecordServices.h"
#include "meta/achievements/AchievementManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

class AchievementManagerTest : public testing::AnalyticsFixture {
protected:
    // The play counts are started first because the reward milestones depend on them. The counter
    // is cleared last, so that changes announced during initialisation are not counted.
    AchievementManagerTest() {
        StartDots();
        EventManager::AddEventListener(AchievementManager::ON_ACHIEVEMENT_CHANGED, this,
                                       &AchievementManagerTest::OnChanged);
        marks().OnInit();
        changes = 0;
    }
    ~AchievementManagerTest() override {
        // The listener points at this fixture, so it is removed while the fixture still exists,
        // and before the manager is destroyed.
        EventManager::RemoveEventListener(AchievementManager::ON_ACHIEVEMENT_CHANGED, this,
                                          &AchievementManagerTest::OnChanged);
        marks().OnDestroy();
    }
    void OnChanged() { ++changes; }

    AchievementManager& marks() { return AchievementManager::Instance(); }

    // The score levels met on the way from 0 to `to`, scored in steps of `step`.
    std::vector<int> LevelScoresUpTo(int to, int step) {
        marks().ResetScore();
        std::vector<int> reached;
        while (marks().currentScore < to) {
            marks().AddScore(step, false);
            if (marks().IsScoreReached()) {
                // Noted before the refresh, because the refresh moves the mark on to the next
                // level. At most one mark is noted per step, so the step has to be smaller than
                // the gaps between marks.
                reached.push_back(marks().nextScore);
                marks().RefreshScoreState(false);
            }
        }
        return reached;
    }

    // The reward milestones met on the way from 0 to `to`.
    std::vector<int> RewardsUpTo(int to, int step) {
        marks().ResetScore();
        std::vector<int> reached;
        while (marks().currentScore < to) {
            marks().AddScore(step, false);
            if (marks().IsRewardReached()) {
                reached.push_back(marks().rewardTargetScore);
                // Moves the target on; without it the same milestone would be noted again at the
                // next step.
                marks().RefreshRewardScore();
            }
        }
        return reached;
    }

    int changes = 0;
};

TEST_F(AchievementManagerTest, ScoreLevelsOpenAtTheThreeBaseScoresThenEveryFifteenHundred) {
    EXPECT_EQ(LevelScoresUpTo(9000, 100), (std::vector<int>{400, 800, 1500, 3000, 4500, 6000, 7500, 9000}));
    // A threshold belongs to the level it opens: 1499 is still level 2 and 1500 is level 3. Beyond
    // that each 1500 adds one, so 4500 gives 3 + 3000 / 1500 = 5.
    const std::pair<int, int> levels[] = {{0, 0},    {399, 0},  {400, 1},  {1499, 2}, {1500, 3},
                                          {2999, 3}, {3000, 4}, {4500, 5}, {6000, 6}};
    for (const auto& [score, level] : levels) {
        marks().currentScore = score;
        EXPECT_EQ(marks().GenerateLevel(), level) << score;
    }
    EXPECT_EQ(marks().GetTargetScoreByLevel(0), 0);
    EXPECT_EQ(marks().GetTargetScoreByLevel(5), 4500);
}

TEST_F(AchievementManagerTest, RewardMilestonesMoveOnceTheFirstMainRoundIsCounted) {
    // Before any main round is counted the first milestone is 1500, and each further one is 3000
    // higher.
    EXPECT_EQ(RewardsUpTo(11000, 100), (std::vector<int>{1500, 4500, 7500, 10500}));
    EXPECT_EQ(marks().GenerateNextRewardScoreNeed(), 3000);

    // The main-mode start counts the round before the score is reset.
    dots().SetTotalMainPlayCount(1);
    EXPECT_EQ(RewardsUpTo(9500, 100), (std::vector<int>{3000, 6000, 9000}));
    // The base milestones are a static list, and the counted round has changed its content, not
    // just the current target.
    EXPECT_EQ(AchievementManager::RewardScores, std::vector<int>{3000});
}

TEST_F(AchievementManagerTest, AScoreOnAMilestoneBelongsToTheNextSegment) {
    // 4500 is both the end of one segment and the start of the next. It is taken as the start, so
    // progress towards 7500 begins at 0.
    marks().currentScore = 4500;
    marks().RefreshRewardScore();
    EXPECT_EQ(marks().rewardStartScore, 4500);
    EXPECT_EQ(marks().rewardTargetScore, 7500);
    EXPECT_EQ(marks().GenerateRewardValue(), 0);
}

TEST_F(AchievementManagerTest, GemPointsLeaveTheDistanceToTheNextGemAsItWas) {
    marks().ResetScore();
    marks().AddScore(120, false);
    EXPECT_EQ(marks().nearlyMaxCount - marks().currentScore, 380);
    // Gem points raise the mark along with the score: the score goes from 120 to 420 and the mark
    // from 500 to 800, so 380 are still missing. The following 380 ordinary points close that gap.
    marks().AddScore(300, true);
    EXPECT_EQ(marks().nearlyMaxCount - marks().currentScore, 380);
    EXPECT_FALSE(marks().IsDiamondReached());
    marks().AddScore(380, false);
    EXPECT_TRUE(marks().IsDiamondReached());
    // The new mark is counted from the current score: 800 + 500 = 1300.
    marks().RefreshNearlyScore(500.0f);
    EXPECT_EQ(marks().nearlyMaxCount, 1300);
    EXPECT_GE(changes, 5);
}

TEST_F(AchievementManagerTest, AGemMarkOfZeroIsRefreshedInsteadOfReached) {
    marks().currentScore = 0;
    // Zero means that no mark has been set. A plain comparison would call it reached at score 0;
    // instead it is set to 0 + 500 and nothing is reported.
    marks().nearlyMaxCount = 0;
    EXPECT_FALSE(marks().IsDiamondReached());
    EXPECT_EQ(marks().nearlyMaxCount, 500);
}

TEST_F(AchievementManagerTest, NothingIsReachedAtAScoreOfZero) {
    marks().ResetScore();
    // Score and mark are both 0, which a simple "at least" comparison would accept.
    marks().nextScore = 0;
    EXPECT_FALSE(marks().IsScoreReached());
    EXPECT_FALSE(marks().IsRewardReached());
}

TEST_F(AchievementManagerTest, TheRoundRecordsRestoreTheFieldsWithoutSideEffects) {
    IRoundAchievements& saved = RoundRecordServices::achievements();
    // The setters write the fields and nothing more. A score of 2000 would be level 3, yet the
    // level stays 0 until something refreshes it.
    saved.SetCurrentScore(2000);
    saved.SetNextScore(3000);
    saved.SetNearlyMaxCount(2100);
    EXPECT_EQ(marks().currentScore, 2000);
    EXPECT_EQ(marks().level, 0);  // no refresh of the score state
    EXPECT_EQ(marks().nearlyMaxCount, 2100);
    EXPECT_EQ(saved.GetMinNextScore(), 400);
    // The refresh does work from the restored score: 2000 lies between 1500 and 4500, so the
    // target becomes 4500.
    saved.RefreshRewardScore();
    EXPECT_EQ(marks().rewardTargetScore, 4500);
}

}  // namespace
}  // namespace quell
