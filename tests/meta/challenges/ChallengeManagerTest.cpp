/*
 * Feeds scores, merges, combos, round times and booster uses to the records manager and checks
 * what it keeps and which analytics events it sends. Values are read back through the getters or
 * straight from storage by key, while Take hands over the event names gathered since the previous
 * Take, so the order of calls and checks matters. The manager is a singleton shared by the tests,
 * which is why the fixture initialises it before a test and destroys it afterwards. The last test
 * covers the separate server hook, driven purely by events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/challenges/records/ServerChallengeManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using Names = std::vector<std::string>;

class ChallengeManagerTest : public testing::AnalyticsFixture {
protected:
    ChallengeManagerTest() {
        StartDots();
        records().OnInit();
        // Comes after OnInit so that events sent while starting up do not turn up in a test's
        // first Take.
        ForgetEvents();
    }
    ~ChallengeManagerTest() override { records().OnDestroy(); }

    // Destroys the manager before the game restarts and initialises it again afterwards, the order
    // in which a real session would end and the next begin. The instance itself stays the same
    // object.
    void RestartRecords() {
        records().OnDestroy();
        RestartGame();
        records().OnInit();
        ForgetEvents();
    }

    ChallengeManager& records() { return ChallengeManager::Instance(); }
};

TEST_F(ChallengeManagerTest, AFirstHighScoreSendsEveryMilestoneItCrossesInOrder) {
    records().RecordHighestScore(5000);
    EXPECT_EQ(Take(*metrics), (Names{"Firstreach400", "Firstreach800", "Firstreach1500", "Firstreach3000",
                                     "Firstreach4500"}));
    EXPECT_EQ(Take(*social),
              (Names{"fb_mobile_level_achieved", "fb_mobile_add_to_cart", "fb_mobile_add_to_wishlist"}));

    // An equal or lower score sends nothing. The following 6000 sends a single event because the
    // five milestones up to 4500 were already passed on the way to 5000.
    records().RecordHighestScore(5000);
    records().RecordHighestScore(4000);
    EXPECT_EQ(Take(*metrics), Names{});
    records().RecordHighestScore(6000);
    EXPECT_EQ(Take(*metrics), Names{"Firstreach6000"});
    EXPECT_EQ(records().GetHighestScoreRecord(), 6000);
}

TEST_F(ChallengeManagerTest, RecordsOnlyGrowAndSurviveARestart) {
    records().RecordHighestScore(1200);
    records().RecordTodayScore(900);
    records().RecordTodayScore(300);
    records().RecordOneRoundMerge(14);
    records().RecordOneRoundMerge(3);
    records().RecordComboCount(5);
    records().RecordOneRoundTime(80);
    records().RecordItemUsed(EPropType::Hammer, 2);

    RestartRecords();
    EXPECT_EQ(records().GetHighestScoreRecord(), 1200);
    EXPECT_EQ(records().GetTodayScoreRecord(), 900);
    EXPECT_EQ(records().GetOneRoundMergeRecord(), 14);
    EXPECT_EQ(records().GetComboCountRecord(), 5);
    EXPECT_EQ(records().GetItemUsedCountByType(EPropType::Hammer), 2);
    EXPECT_EQ(records().GetItemUsedCountByType(EPropType::Magnet), 0);
    // A shorter round after the restart does not replace the stored longest.
    records().RecordOneRoundTime(20);
    EXPECT_EQ(storage().GetChallengeIntValue("one_round_time"), 80);
    EXPECT_EQ(storage().GetChallengeIntValue("tody_score"), 900);

    // Resuming overwrites the stored best even when it is lower, here 1200 down to 100, and
    // reports no milestone, unlike recording a score.
    records().ResumeHighestScore(100);
    EXPECT_EQ(storage().GetChallengeIntValue("highest_score"), 100);
    EXPECT_EQ(Take(*metrics), Names{});
}

TEST_F(ChallengeManagerTest, TodaysBestStartsOverOnANewDay) {
    records().RecordTodayScore(900);
    EventManager::TriggerEvent(UserDataManager::ON_DAY_REFRESH);
    EXPECT_EQ(records().GetTodayScoreRecord(), 0);
    // The default of -1 tells a key that was written as 0 from one that is missing.
    EXPECT_EQ(storage().GetChallengeIntValue("tody_score", -1), 0);
    records().RecordTodayScore(300);
    EXPECT_EQ(records().GetTodayScoreRecord(), 300);
}

TEST_F(ChallengeManagerTest, TheFirstUseOfABoosterIsReportedWithTheRoundsScores) {
    AchievementManager::Instance().currentScore = 650;
    AchievementManager::Instance().nextScore = 800;
    records().RecordItemUsed(EPropType::Undo, 1);
    records().RecordItemUsed(EPropType::Undo, 1);
    records().RecordItemUsed(EPropType::NextDice, 1);  // no first-use event of its own
    records().RecordItemUsed(EPropType::Magnet, 1);
    EXPECT_EQ(Take(*metrics), (Names{"firstuserecall", "firstusemagnet"}));
    const auto& params = tracking->LastEvent("firstuserecall")->params;
    EXPECT_EQ(params[0], (engine::AnalyticsParam{"CurrentScore", std::int64_t{650}}));
    EXPECT_EQ(params[1], (engine::AnalyticsParam{"NextScore", std::int64_t{800}}));
    // The total counts repeated uses and kinds without an event too: two Undo, one NextDice and
    // one Magnet.
    EXPECT_EQ(records().GetTotalPropUsed(), 4);
}

TEST_F(ChallengeManagerTest, BoosterTotalsAreReportedOnlyWhenAUseLandsExactlyOnTwentyOrThirty) {
    records().RecordItemUsed(EPropType::Hammer, 19);
    // 19 + 2 steps over 20, so no event for twenty is sent; 29 + 1 lands on 30 and is reported.
    records().RecordItemUsed(EPropType::Hammer, 2);  // 21
    records().RecordItemUsed(EPropType::Hammer, 8);  // 29
    records().RecordItemUsed(EPropType::Hammer, 1);  // 30
    EXPECT_EQ(Take(*metrics), (Names{"firstusehammer", "booster30"}));
}

TEST_F(ChallengeManagerTest, TheServerHookClearsTheRecallCounterOnItsOwnEvent) {
    storage().SetChanllengeIntValue("item_recall_numbers", 6);
    Server::ChallengeManager& hook = Server::ChallengeManager::Instance();
    hook.OnInit();
    EXPECT_EQ(Server::ChallengeManager::EventName(), "CSChallengeMessage");
    EventManager::TriggerEvent("SCChallengeMessage", ChallengeMessage{1});
    EXPECT_EQ(storage().GetChallengeIntValue("item_recall_numbers"), 6);
    EventManager::TriggerEvent("CSChallengeMessage", ChallengeMessage{1});
    EXPECT_EQ(storage().GetChallengeIntValue("item_recall_numbers"), 0);
    // Listeners are registered with the static EventManager, so one left behind would still react
    // in later tests.
    hook.OnDestroy();
    EXPECT_FALSE(EventManager::HasEventListener("CSChallengeMessage"));
}

}  // namespace
}  // namespace quell
