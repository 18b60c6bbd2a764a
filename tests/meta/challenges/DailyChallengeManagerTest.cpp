/*
 * Checks the daily challenge manager on a calendar the test controls: what a day offers, how the
 * date sets its targets, what a day change drops, and how stars and sign-in rewards are counted.
 * The fixture brings up the challenge and item managers before the daily one and destroys the
 * daily one at the end. Tests move time with SetClock or AdvanceDays, then cause a day check
 * through RestartDaily, a refresh call or the ON_DAY_REFRESH event. The managers are singletons,
 * so the saved folder and their shared records link one step of a test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "data/records/RecordControllerShape.h"
#include "engine/app/Clocks.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/controllers/ItemsManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using Names = std::vector<std::string>;

// 2024-03-05 10:00 UTC is the fixture's start: day 65 of the year.
class DailyChallengeManagerTest : public testing::AnalyticsFixture {
protected:
    DailyChallengeManagerTest() {
        StartDots();
        ChallengeManager::Instance().OnInit();
        ItemsManager::Instance().OnInit();
        daily().OnInit();
    }
    ~DailyChallengeManagerTest() override { daily().OnDestroy(); }

    DailyChallengeManager& daily() { return DailyChallengeManager::Instance(); }

    // Quits and starts the game again on the same folder.
    void RestartDaily() {
        // The daily manager is shut down before the game restarts, and its OnInit then works from
        // what was saved. Values read after this call therefore show what was persisted, not what
        // was left in memory.
        daily().OnDestroy();
        RestartGame();
        ItemsManager::Instance().OnInit();
        daily().OnInit();
    }

    // Moves the clock to a local time in a zone `offsetHours` from UTC.
    void SetClock(int year, int month, int day, int hour, int minute, int offsetHours = 0) {
        // Subtracting the offset turns local time into UTC: 23:55 at +8 becomes 15:55. A tick is
        // 100 ns, so dividing by 10,000 gives milliseconds since 1970, while the clock takes its
        // offset in seconds.
        const DateTime utc = DateTime(year, month, day, hour, minute) - TimeSpan::FromHours(offsetHours);
        const std::int64_t millis = (utc - DateTime(1970, 1, 1)).Ticks() / 10'000;
        clock = std::make_shared<engine::FixedWallClock>(millis, offsetHours * 3600);
        engine::IWallClock::SetCurrent(clock);
    }

    // Position indexes the pool of eight: 0 time limit, 1 crowded, 2 shape, 3 collect, 4 to 6
    // over-max, 7 the chain. The numbers in the tests below are these positions.
    float Progress(int position) { return daily().GetDailyData(position)->currentValue; }
};

TEST_F(DailyChallengeManagerTest, AFirstRunStartsACycleOfTheChainAnOverMaxAndAThirdChallenge) {
    const std::vector<int>& offered = daily().dailyRecord().TodayGameDailyDataIndexs;
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0], 7);
    EXPECT_GE(offered[1], 4);
    EXPECT_LE(offered[1], 6);
    // Time limit, crowded or collect, or another over-max; never the shape challenge.
    EXPECT_NE(offered[2], 2);
    // The third slot may also draw from the over-max range 4 to 6, so it must not repeat the
    // second.
    EXPECT_NE(offered[2], offered[1]);
    EXPECT_EQ(daily().dailyRecord().dailyDatas.size(), 8u);
    EXPECT_EQ(daily().GetOpenDay(), 0);
    EXPECT_EQ(daily().GetTodayGameDailyDatas().size(), 3u);
}

TEST_F(DailyChallengeManagerTest, TheDayOfTheYearSetsTheTargetsAndVariants) {
    struct Case {
        int year, month, day;
        float seconds;
        int score, variant, emoji, weekShape;
    };
    // Targets follow the day of the year modulo 3, the week shape modulo 7. Day 3 leaves 0 and 3,
    // giving 90 s, 800 points, variant 1, emoji 0 and shape 4; variant and shape are the remainder
    // plus one, the emoji is the bare remainder.
    const Case cases[] = {
        {2025, 1, 1, 120.0f, 1000, 2, 1, 2},  // day 1
        {2025, 1, 3, 90.0f, 800, 1, 0, 4},    // day 3
        {2025, 12, 31, 45.0f, 400, 3, 2, 2},  // day 365: 365 mod 3 is 2, 365 mod 7 is 1
        {2024, 12, 31, 90.0f, 800, 1, 0, 3},  // day 366 of a leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        SetClock(c.year, c.month, c.day, 12, 0);
        // The limits and shape ids are static fields shared by the controllers, so each case must
        // overwrite what the case before it left there.
        daily().RefreshDailyChallenge(false);
        EXPECT_EQ(GameControllerTimeLimit::LIMIT_SECONDS, c.seconds);
        EXPECT_EQ(GameControllerTimeLimit::LIMIT_SCORES, c.score);
        EXPECT_EQ(GameControllerCollect::s_EmojiId, c.emoji);
        EXPECT_EQ(GameControllerCrowded::s_ShapeId, c.weekShape);
        EXPECT_EQ(RecordControllerShape::s_ShapeId, c.weekShape);
        const DailyData timeLimit = *daily().GetDailyData(0);
        EXPECT_EQ(timeLimit.gameShape, c.variant);
        EXPECT_EQ(timeLimit.maxValue, static_cast<float>(c.score));
        EXPECT_EQ(daily().GetDailyData(1)->gameShape, c.weekShape);
        EXPECT_EQ(daily().GetDailyData(1)->maxValue, 600.0f);
        EXPECT_EQ(daily().GetDailyData(2)->gameShape, c.weekShape);
        EXPECT_EQ(daily().GetDailyData(3)->gameShape, c.variant);
        for (int position : {4, 5, 6}) EXPECT_EQ(daily().GetDailyData(position)->maxType, position + 3);
    }
}

TEST_F(DailyChallengeManagerTest, ProgressAndStarsSurviveARestartOnTheSameDayOnly) {
    // The chain at position 7 is offered on a first run, so its win earns a star without knowing
    // what else was drawn.
    daily().MarkDailyChallengeSuccess(7);
    daily().SetDailyChallengeCurrentValue(GameType::Mini_Crowded, 300);
    RestartDaily();
    EXPECT_EQ(daily().GetStarCount(), 1);
    EXPECT_EQ(Progress(1), 300.0f);
    EXPECT_TRUE(daily().GetDailyData(7)->success);

    AdvanceDays(1);
    RestartDaily();
    EXPECT_EQ(daily().GetStarCount(), 0);
    EXPECT_EQ(Progress(1), 0.0f);
    EXPECT_FALSE(daily().GetDailyData(7)->success);
    // The calendar keeps the day signed.
    EXPECT_TRUE(daily().GetDailySigningDict()[0]);
}

TEST_F(DailyChallengeManagerTest, ASaveAfterMidnightOnTheOldPoolDoesNotCarryItIntoTheNewDay) {
    SetClock(2024, 3, 5, 23, 50);
    daily().RefreshCheck();
    daily().MarkDailyChallengeSuccess(7);
    daily().SetDailyChallengeCurrentValue(GameType::Mini_Crowded, 300);
    // The game is left running past midnight and saves once more before the day check.
    SetClock(2024, 3, 6, 0, 10);
    // This save belongs to the pool of the 5th but happens on the 6th. If it dated that pool as
    // the new day's, the check that follows would find nothing to reset and the star and the 300
    // would stay.
    daily().SetDailyChallengeCurrentValue(GameType::Mini_Collect, 2);
    EventManager::TriggerEvent(UserDataManager::ON_DAY_REFRESH);
    EXPECT_EQ(daily().GetStarCount(), 0);
    EXPECT_EQ(Progress(1), 0.0f);
    EXPECT_EQ(Progress(3), 0.0f);
}

TEST_F(DailyChallengeManagerTest, TheDayChangesAtLocalMidnightInEveryZone) {
    for (int zone : {-10, 0, 8, 14}) {
        SCOPED_TRACE("UTC" + std::to_string(zone));
        SetClock(2024, 6, 10, 23, 55, zone);
        // Starts a new cycle on the 10th for this zone, since the previous round left the clock
        // and record on the 11th. That is why the open day is 1 after midnight.
        daily().RefreshAll();
        daily().MarkDailyChallengeSuccess(7);
        RestartDaily();
        EXPECT_EQ(daily().GetStarCount(), 1);
        // Only ten minutes pass. At +14 both times fall on 10 June in UTC (09:55 and 10:05), so a
        // day check made in UTC would miss the change.
        SetClock(2024, 6, 11, 0, 5, zone);
        RestartDaily();
        EXPECT_EQ(daily().GetStarCount(), 0);
        EXPECT_EQ(daily().GetOpenDay(), 1);
    }
}

TEST_F(DailyChallengeManagerTest, TwoWinsOnOneDayGiveTwoStarsAndAReplayChangesNothing) {
    const int overMax = daily().dailyRecord().TodayGameDailyDataIndexs[1];
    daily().MarkDailyChallengeSuccess(7);
    daily().MarkDailyChallengeSuccess(overMax);
    EXPECT_EQ(daily().GetStarCount(), 2);
    // Signings hold a day index for each win, so two wins on the first day leave two zeros.
    EXPECT_EQ(std::count(daily().dailyRecord().signings.begin(), daily().dailyRecord().signings.end(), 0), 2);
    // Drops the events of the real wins, so the count below covers the replay alone.
    ForgetEvents();
    daily().MarkDailyChallengeSuccess(7);
    EXPECT_EQ(daily().GetStarCount(), 2);
    const Names sent = Take(*metrics);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dc_complete_challenge"), 0);
}

TEST_F(DailyChallengeManagerTest, ASignInRewardIsMarkedWhenItIsGrantedAndOnlyOnce) {
    const int hammers = ItemsManager::Instance().GetCount(EPropType::Hammer);
    // The page opened and the game was killed before the tap: the reward is still there.
    RestartDaily();
    EXPECT_FALSE(daily().IsRewardReceived(3));
    EXPECT_TRUE(daily().GrantSigningReward(3, {EPropType::Hammer}, 2));
    // The second grant is refused and adds nothing: the stock rises by 2, not 4.
    EXPECT_FALSE(daily().GrantSigningReward(3, {EPropType::Hammer}, 2));
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Hammer), hammers + 2);
    RestartDaily();
    EXPECT_TRUE(daily().IsRewardReceived(3));
}

TEST_F(DailyChallengeManagerTest, FourDaysWithoutAWinFromDayThreeStartOver) {
    const DateTime start = daily().dailyRecord().lastestStartTime;
    AdvanceDays(2);
    RestartDaily();
    EXPECT_EQ(daily().GetOpenDay(), 2);
    // Four days have now passed since the start with no win, so the next check begins a new cycle
    // instead of reaching open day 4. Two days without a win, checked above, were still tolerated.
    AdvanceDays(2);
    ForgetEvents();
    RestartDaily();
    EXPECT_GT(daily().dailyRecord().lastestStartTime, start);
    EXPECT_EQ(daily().GetOpenDay(), 0);
    const Names sent = Take(*metrics);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "dc_click_startover"), sent.end());
}

}  // namespace
}  // namespace quell
