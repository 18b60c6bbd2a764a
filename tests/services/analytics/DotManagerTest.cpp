/*
 * Drives the analytics state of DotManager through launches, rounds, logins, videos and day
 * changes, and checks the events that result. Many setters do more than store a value: they raise
 * events at certain marks, so the order of calls decides the expected list. Tests usually start
 * the manager, forget the events of the start, act, and compare what Take returns, which is just
 * the events since the previous look. Time moves through a controlled clock, and RestartGame shows
 * which values come back from storage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "services/analytics/DotManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using engine::AnalyticsParams;
using Names = std::vector<std::string>;

class DotManagerTest : public testing::AnalyticsFixture {
protected:
    // Fills the game state that NotifyPlayCount reports, so it has to be called before the
    // notification.
    void SetGame(GameType mode, int reallyGameType, int shape, int easy, int start) {
        game.mode = mode;
        game.reallyGameType = reallyGameType;
        game.shape = shape;
        game.easy = easy;
        game.start = start;
    }
};

TEST_F(DotManagerTest, TheFirstLaunchRaisesTheFirstOpenAndRegistrationEventsOnce) {
    // The first draw becomes the group and the second the type. The script must be in place before
    // StartDots, which does the drawing.
    ScriptedRandom draws({3, 4});
    ScopedRandom scoped(draws);
    StartDots();
    // The group and type are drawn before the first events, so those carry them too.
    EXPECT_EQ(metrics->EventNames(), (Names{"first_open", "Newregister"}));
    EXPECT_EQ(metrics->events[0].params,
              (AnalyticsParams{{"GroupId", std::string("3")}, {"TypeId", std::string("4")}}));
    EXPECT_EQ(social->EventNames(), (Names{"fb_mobile_activate_app", "fb_mobile_complete_registration"}));
    ASSERT_EQ(tracking->userProperties.back().first, "first_open_time");
    EXPECT_EQ(tracking->userProperties.back().second,
              engine::AnalyticsValue(std::string("2024-03-05 10:00:00")));

    // The script held just two draws; the group and type must come back as 3 and 4 from storage,
    // and no first-launch event may be raised again.
    RestartGame();
    EXPECT_EQ(metrics->EventNames(), Names{});
    EXPECT_EQ(social->EventNames(), Names{});
    EXPECT_EQ(UserDataManager::Instance().groupId, 3);
    EXPECT_EQ(UserDataManager::Instance().typeId, 4);
}

TEST_F(DotManagerTest, CountersAndFlagsSurviveARestartInTheAnalyticsFile) {
    StartDots();
    dots().SetTotalPlayCount(7);
    dots().SetTotalMainPlayCount(3);
    dots().SetGuideStep(2);
    dots().SetUnlockChallenge(true);
    dots().SetRespinUser(true);
    dots().SetTotalRvPlayed(12);
    dots().SetShowRatePanelCount(2);
    dots().SetNewRecordPanelTimes(4);
    dots().SetFirstOpenMiniGame(false);
    // Taken before the clock moves, so the comparison after the restart fails if the restart
    // writes a new first-open time.
    const DateTime firstOpen = dots().FirstOpenTime();
    AdvanceDays(3);

    RestartGame();
    EXPECT_EQ(dots().TotalPlayCount(), 7);
    EXPECT_EQ(dots().TotalMainPlayCount(), 3);
    EXPECT_EQ(dots().GuideStep(), 2);
    EXPECT_TRUE(dots().UnlockChallenge());
    EXPECT_TRUE(dots().RespinUser());
    EXPECT_EQ(dots().TotalRvPlayed(), 12);
    EXPECT_EQ(dots().ShowRatePanelCount(), 2);
    EXPECT_EQ(dots().NewRecordPanelTimes(), 4);
    EXPECT_FALSE(dots().FirstOpenMiniGame());
    EXPECT_EQ(dots().FirstOpenTime(), firstOpen);
    // No setter supplied this value: the restart itself counts the three days that have passed.
    EXPECT_EQ(dots().LoginDays(), 3);
    // Under the keys other versions read.
    EXPECT_EQ(storage().GetDotIntValue("total_play_count", -9), 7);
    // The exact spelling of these keys is part of the saved file, so changing it would leave
    // existing values unread. Each default differs from the value stored, which makes a missing
    // key fail the check.
    EXPECT_EQ(storage().GetDotIntValue("new_reocrd_times", -9), 4);
    EXPECT_FALSE(storage().GetDotBoolValue("first_open_mini_gasme", true));
    EXPECT_FALSE(storage().GetDotBoolValue("first_open", true));
}

TEST_F(DotManagerTest, TheTenthRoundRaisesItsMilestonesAndTheDailyRoundEvents) {
    StartDots();
    // Resume sets the total without counting a round for the day, as the daily count of 1 after
    // the next call shows.
    dots().ResumeTotalPlayCount(9);
    ForgetEvents();
    dots().SetTotalPlayCount(10);
    // A total of 10 raises its milestone first. The same call lifts the daily count from 0 to 1,
    // which raises the general event and then the one numbered 1.
    EXPECT_EQ(Take(*metrics), (Names{"startround10", "time24hstartroundX", "time24hstartround1"}));
    EXPECT_EQ(Take(*social), Names{"fb_mobile_initiated_checkout"});
    EXPECT_EQ(dots().Time24hStartRound(), 1);

    dots().SetTotalPlayCount(11);  // no milestone
    EXPECT_EQ(Take(*metrics), (Names{"time24hstartroundX", "time24hstartround2"}));
    EXPECT_EQ(tracking->LastEvent("time24hstartroundX")->params.back(),
              (engine::AnalyticsParam{"Round", std::int64_t{2}}));
}

TEST_F(DotManagerTest, TheDailyRoundCountPastTenRaisesOnlyTheCountedEvent) {
    StartDots();
    dots().SetTime24hStartRound(10);
    ForgetEvents();
    // Rounds up to 10 can have a numbered daily event; the eleventh raises the general one alone.
    dots().SetTime24hStartRound(11);
    EXPECT_EQ(Take(*metrics), Names{"time24hstartroundX"});
}

TEST_F(DotManagerTest, TheGuideOnlyMovesForward) {
    StartDots();
    ForgetEvents();
    // Seven calls give four events. Step 0 enters the guide, 1 and 3 finish their steps, the
    // repeated 1 and the step back to 0 are ignored, and 4 and 5 together give a single
    // completion. The skipped step 2 gets no event of its own afterwards.
    dots().SetGuideStep(0);
    dots().SetGuideStep(1);
    dots().SetGuideStep(1);
    dots().SetGuideStep(0);
    dots().SetGuideStep(3);
    dots().SetGuideStep(4);
    dots().SetGuideStep(5);
    EXPECT_EQ(Take(*metrics), (Names{"EnterNewUserTeach", "FinishNewUserStep1", "FinishNewUserStep3",
                                     "FinishAllNewUserSteps"}));
    EXPECT_EQ(Take(*social), Names{"fb_mobile_tutorial_completion"});
    EXPECT_EQ(dots().GuideStep(), 5);
}

TEST_F(DotManagerTest, LoginDaysAreReportedByBucketOncePerBucket) {
    const struct {
        double daysLater;  // since the first launch, at an hour later in its day
        std::vector<std::string> events;
    } steps[] = {
        {0.2, {}},
        {1, {"login_1D"}},
        {2, {"login_2D"}},
        {2.5, {}},
        {8, {"login_7D"}},
        {14, {"login_14D"}},
        {40, {"login_30D"}},
        {211, {"login_210D"}},  // routed by "login_180D"
        {400, {"login_360D"}},
        {800, {}},
    };
    // Must precede StartDots, which records the first launch. From 07:00, 0.2 days later is 11:48
    // on the same date and 2.5 days later is 19:00 on day 2, so neither step crosses into a new
    // day.
    clock->Set(kStartMillis - 3 * 3'600'000);  // 07:00 on the first day
    StartDots();
    ForgetEvents();
    double at = 0;
    for (const auto& step : steps) {
        // The table counts from the first launch, so the clock moves by the difference alone: from
        // 2 to 2.5 it advances half a day.
        AdvanceDays(step.daysLater - at);
        at = step.daysLater;
        // Returning from a pause is enough to report the login days; no restart is needed.
        dots().OnPause(false);
        EXPECT_EQ(Take(*metrics), step.events) << step.daysLater << " days";
    }
    // The stored value is the bucket, not the elapsed days: after 800 days it is still 360, which
    // is why the last step raised nothing.
    EXPECT_EQ(dots().LoginDays(), 360);
}

TEST_F(DotManagerTest, TheFirstLoginDaysAlsoRaiseTheirSocialEvents) {
    StartDots();
    ForgetEvents();
    for (int day = 1; day <= 8; ++day) {
        AdvanceDays(1);
        dots().DotLoginDays();
    }
    // Eight daily logins give four social events. Day 8 falls in the same bucket as day 7 and so
    // reports nothing new.
    EXPECT_EQ(Take(*social), (Names{"fb_mobile_spent_credits", "fb_mobile_content_view",
                                    "fb_mobile_add_payment_info", "fb_mobile_rate"}));
}

TEST_F(DotManagerTest, LoginDayBuckets) {
    // The pairs sit on both sides of the bucket edges: 13 days still give 7, and 14 give 14. There
    // is no bucket at 150, since 179 gives 120, and 5000 days stay at 360.
    const std::pair<int, int> cases[] = {{1, 1},     {6, 6},     {7, 7},     {13, 7},    {14, 14},
                                         {29, 14},   {30, 30},   {59, 30},   {60, 60},   {90, 90},
                                         {119, 90},  {120, 120}, {179, 120}, {180, 180}, {209, 180},
                                         {210, 210}, {359, 330}, {360, 360}, {5000, 360}};
    for (const auto& [days, bucket] : cases) EXPECT_EQ(DotManager::LoginDayBucket(days), bucket) << days;
}

TEST_F(DotManagerTest, TheDayChangeResetsTheDailyCountersThroughTheirEvents) {
    StartDots();
    // Every daily counter needs a value other than zero here, because a reset from zero to zero
    // raises no event, as the second refresh shows.
    dots().SetItemUsedOneDay(3);
    dots().SetTime24hRvPlayed(2);
    dots().SetTime24hStartRound(4);
    dots().SetChallengeNoticeCount(1);
    ForgetEvents();
    EventManager::TriggerEvent(UserDataManager::ON_DAY_REFRESH);
    // The resets of the booster and round counts each raise their general event with a 0. The
    // video and notice counts raise none on the way down.
    EXPECT_EQ(Take(*metrics), (Names{"time24hboosterx", "time24hstartroundX", "active", "number_booster"}));
    EXPECT_EQ(tracking->LastEvent("time24hboosterx")->params.back(),
              (engine::AnalyticsParam{"count", std::int64_t{0}}));
    EXPECT_EQ(tracking->LastEvent("time24hstartroundX")->params.back(),
              (engine::AnalyticsParam{"Round", std::int64_t{0}}));
    EXPECT_EQ(tracking->LastEvent("active")->params.back(),
              (engine::AnalyticsParam{"time", std::string("3/5/2024")}));
    // These counts travel as a group, so GroupId and TypeId follow them; the single time of
    // "active" stands after those two instead.
    EXPECT_EQ(tracking->LastEvent("number_booster")->params,
              (AnalyticsParams{{"BoosterUndo", std::int64_t{10}},
                               {"BoosterHammer", std::int64_t{20}},
                               {"BoosterMagnet", std::int64_t{30}},
                               {"BoosterNext", std::int64_t{50}},
                               {"GroupId", std::int64_t{UserDataManager::Instance().groupId}},
                               {"TypeId", std::int64_t{UserDataManager::Instance().typeId}}}));
    EXPECT_EQ(dots().ChallengeNoticeCount(), 0);

    // Already at zero: nothing to report but the day itself.
    EventManager::TriggerEvent(UserDataManager::ON_DAY_REFRESH);
    EXPECT_EQ(Take(*metrics), (Names{"active", "number_booster"}));
}

TEST_F(DotManagerTest, DailyBoosterAndVideoCountsRaiseTheirMarks) {
    StartDots();
    ForgetEvents();
    for (int count = 1; count <= 4; ++count) dots().SetItemUsedOneDay(count);
    // At 2, 3 and 4 the numbered event comes before the general one, the reverse of the order for
    // daily rounds. A count of 1 raises just the general event.
    EXPECT_EQ(Take(*metrics),
              (Names{"time24hboosterx", "time24hbooster2", "time24hboosterx", "time24hbooster3",
                     "time24hboosterx", "time24hbooster4", "time24hboosterx"}));
    for (int count = 1; count <= 9; ++count) dots().SetTime24hRvPlayed(count);
    // Videos have no general event: of the counts 1 to 9, only 2, 3, 4, 5 and 8 leave a trace.
    EXPECT_EQ(Take(*metrics), (Names{"time24hRV2", "time24hRV3", "time24hRV4", "time24hRV5", "time24hRV8"}));
}

TEST_F(DotManagerTest, TotalVideoMilestonesSkipThirtyAndNinety) {
    StartDots();
    ForgetEvents();
    // The second 100 repeats the current total and must not raise its milestone again.
    for (int total : {20, 30, 90, 100, 100}) dots().SetTotalRvPlayed(total);
    // "showRvTotal" routes them to metrics, tracking and attribution.
    EXPECT_EQ(Take(*metrics), (Names{"showrv20", "showrv100"}));
    EXPECT_EQ(Take(*attribution), (Names{"showrv20", "showrv100"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载Dot数据失败， tableDot is null showRvTotal"), 0);
}

TEST_F(DotManagerTest, TheRoundStartCarriesTheRoundAndInTheMainModeItsStartShape) {
    StartDots();
    dots().SetTotalMainPlayCount(4);
    dots().ResumeTotalPlayCount(6);
    SetGame(GameType::MainGame, 0, 2, 3, 17);
    AdvanceDays(2);
    ForgetEvents();
    dots().NotifyPlayCount();
    // CohortRound is the main-mode count of 4, CurRound the overall total of 6, and CohortDay the
    // two days the clock was moved.
    const AnalyticsParams mainRound{{"CohortRound", std::int64_t{4}}, {"CohortDay", std::int64_t{2}},
                                    {"CurRound", std::int64_t{6}},    {"GameType", std::int64_t{0}},
                                    {"ShapeType", std::int64_t{2}},   {"EasyLevel", std::int64_t{3}},
                                    {"StartShape", std::int64_t{17}}};
    AnalyticsParams expected = mainRound;
    // Group and type were drawn at random in this test, so the expected values are read back from
    // where the dispatch finds them.
    expected.push_back({"GroupId", std::int64_t{UserDataManager::Instance().groupId}});
    expected.push_back({"TypeId", std::int64_t{UserDataManager::Instance().typeId}});
    EXPECT_EQ(tracking->LastEvent("StartRoundxxx")->params, expected);

    SetGame(GameType::Mini_OverMax, 64, 0, 1, -1);
    dots().NotifyPlayCount();
    const AnalyticsParams& challenge = tracking->LastEvent("StartRoundxxx")->params;
    // Outside the main mode CohortRound is -1 even though 4 main rounds are stored, and StartShape
    // is left out. Six parameters plus group and type make eight, which puts GroupId at index 6.
    ASSERT_EQ(challenge.size(), 8u);
    EXPECT_EQ(challenge[0], (engine::AnalyticsParam{"CohortRound", std::int64_t{-1}}));
    EXPECT_EQ(challenge[3], (engine::AnalyticsParam{"GameType", std::int64_t{64}}));
    EXPECT_EQ(challenge[6].key, "GroupId");
}

TEST_F(DotManagerTest, DaysSinceTheFirstLaunchCountFromItsMidnightOrItsMoment) {
    clock->Set(kStartMillis + 12 * 3'600'000);  // 22:00
    StartDots();
    EXPECT_TRUE(dots().IsFirstOpenDay());
    AdvanceDays(0.25);  // 04:00 the next day
    // Only six hours have passed, but midnight lies between, and the calendar date decides here.
    EXPECT_FALSE(dots().IsFirstOpenDay());
    EXPECT_EQ(dots().GetAnalyseDays(), 1);
    AdvanceDays(7.5);  // day 8 at 16:00, 7.75 days after the launch
    EXPECT_EQ(dots().GetAnalyseDays(), 8);
    // This check measures from the moment of launch: 7.75 elapsed days still qualify although the
    // calendar count is already 8.
    EXPECT_TRUE(dots().IsDay7NewUser());
    AdvanceDays(0.25);
    // Exactly 8 days after the launch the span is over, so its end is exclusive.
    EXPECT_FALSE(dots().IsDay7NewUser());
}

TEST_F(DotManagerTest, TheChallengeHandShowsToReturningPlayersWithFewStars) {
    StartDots();
    AdvanceDays(2);
    // Brings the stored login days up to 2, so that the player counts as returning.
    dots().DotLoginDays();
    game.stars = 2;
    EXPECT_TRUE(dots().ShouldHandChallenge());
    dots().SetChallengeNoticeCount(2);
    EXPECT_FALSE(dots().ShouldHandChallenge());
    // One notice is below the limit again, so the next refusal can come only from the third star.
    dots().SetChallengeNoticeCount(1);
    game.stars = 3;
    EXPECT_FALSE(dots().ShouldHandChallenge());
}

TEST_F(DotManagerTest, TheFirstChallengeModeIsReportedOnce) {
    StartDots();
    ForgetEvents();
    dots().CheckDotFirstMiniGame();
    dots().CheckDotFirstMiniGame();
    EXPECT_EQ(Take(*social), Names{"fb_mobile_search"});
}

TEST_F(DotManagerTest, TheRoundCounterOfTheUploadReadsTheTotalRounds) {
    StartDots();
    dots().ResumeTotalPlayCount(12);
    // Rounds restored from an earlier session count too, not just those played since the start.
    EXPECT_EQ(dots().roundCounter().totalPlayCount(), 12);
}

}  // namespace
}  // namespace quell
