/*
 * Drives start-up and the lobby page on a simulated clock and checks which pages, buttons, red
 * dots and events follow. The fixtures set the clock and the stored user data first, then let
 * start-up finish and step frames, because the lobby makes its offers after a delay. Page open
 * counts run over the whole test, so they show both that an offer came and that it did not come
 * twice. Opening the lobby again stands for a refresh, the moment at which day changes, unlocks
 * and hints are looked at anew. User data, challenge records and login days live in singletons
 * that the tests and the page share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "data/user/UserDataManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/lobby/LobbyPanel.h"
#include "services/analytics/DotManager.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

using testing::HomeFixture;

class Lobby : public HomeFixture {
protected:
    LobbyPanel* lobby() { return Page<LobbyPanel>("LobbyPanel"); }
    // Moves the calendar on, as a player coming back later would find it.
    void Later(std::int64_t millis) { wallClock->Advance(millis); }
};

// What start-up offers, by the time since the game was last sent to the background (-1: never),
// the time zone, whether today is the day of the first launch, and the free spins left.
struct EntryCase {
    const char* name;
    int utcOffsetHours;
    std::int64_t absenceMinutes;
    bool firstDay;
    int spins;
    // The last two fields are the expected outcome, while the ones above set the scene.
    bool welcomeBack;
    bool wheel;
};

class EntrySequence : public HomeFixture, public ::testing::WithParamInterface<EntryCase> {
protected:
    // The time zone has to be settled before start-up runs, so it goes to the fixture's
    // constructor, in seconds: 9 hours becomes 32400.
    EntrySequence() : HomeFixture(GetParam().utcOffsetHours * 3600) {}
};

TEST_P(EntrySequence, OffersTheWelcomeBackGiftThenTheWheel) {
    const EntryCase& c = GetParam();
    UserDataManager& user = UserDataManager::Instance();
    // A full day and an hour lands on a later calendar date whatever the time zone of the case.
    if (!c.firstDay) wallClock->Advance(kDayMs + kHourMs);
    // The quit time is counted back from the clock as already moved, so this must stay after the
    // advance. With 2880 minutes the quit lies 172800 seconds back; a negative value leaves the
    // stored time untouched.
    if (c.absenceMinutes >= 0)
        user.SetTimeLastQuit(DateTime::Now().AddSeconds(-60.0 * static_cast<double>(c.absenceMinutes)));
    user.SetWheelRemainTimes(c.spins);
    UntilInitFinished();
    // Nine frames still lie inside the start-up delay, and the three further ones below pass it.
    Frames(9);
    EXPECT_EQ(OpenCount("WelcomeBackPanel"), 0) << "the delay of at least a second";
    EXPECT_FALSE(Active(Page("LobbyPanel"), "BtnRoot")) << "the buttons wait behind the loading cover";
    Frames(3);
    EXPECT_TRUE(Active(Page("LobbyPanel"), "BtnRoot"));
    EXPECT_EQ(OpenCount("WelcomeBackPanel"), c.welcomeBack ? 1 : 0);
    if (c.welcomeBack) {
        // The wheel waits for the gift page to close.
        EXPECT_EQ(OpenCount("DailyBonusPanel"), 0);
        pages().ClosePage("WelcomeBackPanel");
        Frames(2);
    }
    EXPECT_EQ(OpenCount("DailyBonusPanel"), c.wheel ? 1 : 0);
    // The counts are totals, so a second offer in these extra frames would turn a 1 into a 2.
    Frames(30);
    EXPECT_EQ(OpenCount("WelcomeBackPanel"), c.welcomeBack ? 1 : 0) << "once per run";
    EXPECT_EQ(OpenCount("DailyBonusPanel"), c.wheel ? 1 : 0);
}

// Any negative number would do, since the test sets a quit time from zero upwards.
constexpr std::int64_t kNever = -1;
// This day is in minutes, to match absenceMinutes, unlike the milliseconds of kDayMs.
constexpr std::int64_t kDay = 24 * 60;

// Two rows bracket the limit for the gift: 2 * 1440 - 60 = 2820 minutes away brings none, 2880
// minutes brings it. The wheel needs both a day other than the first and a spin left, so
// AwayOnTheFirstDay and TwoDaysNoSpinLeft get the gift alone. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lobby, EntrySequence,
    ::testing::Values(EntryCase{"FirstLaunchUtc", 0, kNever, true, 1, false, false},
                      EntryCase{"FirstLaunchEastOfUtc8", 9, kNever, true, 1, false, false},
                      EntryCase{"FirstLaunchWestOfUtc", -5, kNever, true, 1, false, false},
                      EntryCase{"NeverAwaySecondDayEast", 14, kNever, false, 1, false, true},
                      EntryCase{"OneDayTwentyThreeHours", 0, 2 * kDay - 60, false, 1, false, true},
                      EntryCase{"TwoDaysExactly", 0, 2 * kDay, false, 1, true, true},
                      EntryCase{"TwoDaysNoSpinLeft", 3, 2 * kDay, false, 0, true, false},
                      EntryCase{"AwayOnTheFirstDay", -8, 3 * kDay, true, 1, true, false},
                      EntryCase{"NoSpinLeft", 0, 60, false, 0, false, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(Lobby, TheWelcomeBackGiftIsNotOfferedAgainBeforeTheNextAbsence) {
    UserDataManager& user = UserDataManager::Instance();
    user.SetTimeLastQuit(DateTime::Now().AddDays(-3));
    UntilInitFinished();
    Frames(12);
    EXPECT_EQ(OpenCount("WelcomeBackPanel"), 1);
    // Before the offer the difference was three days, 259200 seconds. A bound of a minute leaves
    // room for the frames run since the time was moved.
    EXPECT_LT((DateTime::Now() - user.TimeLastQuit()).TotalSeconds(), 60.0) << "moved to now";
}

// The gift page is still open when the wheel comes: the close of whichever page goes first
// releases it, not that of the gift page in particular.
TEST_F(Lobby, AnotherPageClosingFirstLetsTheWheelComeThen) {
    Later(kDayMs);
    UserDataManager::Instance().SetTimeLastQuit(DateTime::Now().AddDays(-2));
    Open("SettingPanel");
    UntilInitFinished();
    Frames(12);
    ASSERT_EQ(OpenCount("WelcomeBackPanel"), 1);
    pages().ClosePage("SettingPanel");
    Frames(2);
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 1);
}

TEST_F(Lobby, EveryRefreshRunsTheDayChange) {
    UserDataManager& user = UserDataManager::Instance();
    user.SetWheelRemainTimes(0);
    // Both values differ from what a day change writes, 1 spin and 0 presses, so the checks can
    // tell whether it ran.
    user.SetVipButtonClicked(2);
    Open("LobbyPanel");
    EXPECT_EQ(user.GetWheelRemainTimes(), 0) << "the same day";
    // Just past midnight of the next day.
    wallClock->Set((kStartMillis / kDayMs + 1) * kDayMs + 60 * 1000);
    Open("LobbyPanel");
    EXPECT_EQ(user.GetWheelRemainTimes(), 1);
    EXPECT_EQ(user.VipButtonClicked(), 0);
}

TEST_F(Lobby, ChallengesUnlockAtTheRefreshAfterABestScoreOf1500) {
    // Cleared first, so that finding the flag set further down proves the refresh did it.
    DotManager::Instance().SetUnlockChallenge(false);
    ChallengeManager::Instance().RecordHighestScore(1499);
    // The pointer is kept across the later Open, which refreshes this same page; the lock is
    // therefore checked on one object before and after.
    UIPage* page = Open("LobbyPanel");
    EXPECT_TRUE(Active(page, "ChallengesLock"));
    Click(page, "Button_Challenge");
    EXPECT_EQ(OpenCount("ChallengesPanel"), 0);
    EXPECT_EQ(EventCount("click_challenge"), 0);

    // The score alone changes nothing on the page, as the lock is worked out when the lobby
    // refreshes. 1499 leaves it locked, 1500 opens it.
    ChallengeManager::Instance().RecordHighestScore(1500);
    Click(page, "Button_Challenge");
    EXPECT_EQ(OpenCount("ChallengesPanel"), 0) << "still locked until the lobby refreshes";
    Open("LobbyPanel");
    EXPECT_FALSE(Active(page, "ChallengesLock"));
    EXPECT_TRUE(DotManager::Instance().UnlockChallenge());
    Click(page, "Button_Challenge");
    EXPECT_TRUE(IsShown("ChallengesPanel"));
    EXPECT_EQ(EventCount("click_challenge"), 1);
}

TEST_F(Lobby, EachEntryOpensItsPageOrSaysItIsMissing) {
    UIPage* page = Open("LobbyPanel");
    Click(page, "Button_Setting");
    EXPECT_TRUE(IsShown("SettingPanel"));
    Click(page, "Button_Lottery");
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 1);
    Click(page, "Button_Skin");
    EXPECT_EQ(OpenCount("SkinPanel"), 1);
    Click(page, "Button_VIP");
    EXPECT_EQ(OpenCount("VIPDailyRewardPanel"), 1);
    EXPECT_EQ(UserDataManager::Instance().VipButtonClicked(), 1);
    Click(page, "Button_Achievement");
    EXPECT_TRUE(IsShown("AchievementPanel"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LobbyPanel: the page AchievementPanel is not built yet"),
              0);
    UIPageManager::Instance().ClosePage("AchievementPanel");
    Open("LobbyPanel");
    // One press each must give one event each; the second Open above must not add any.
    for (const char* name : {"Clicksettingatlobby", "clickdailybonus", "clicktheme", "clickresults"})
        EXPECT_EQ(EventCount(name), 1) << name;

    Click(page, "Button_Play");
    Frames(2);
    EXPECT_TRUE(IsShown("MachinePanelX"));
    EXPECT_FALSE(IsShown("LobbyPanel"));
}

TEST_F(Lobby, TheVipRedDotHidesAfterAPressUntilTheNextDay) {
    UIPage* page = Open("LobbyPanel");
    // Looks the dot up afresh at each call and gives null when the button has no such child, hence
    // the assertion before the first use.
    auto dot = [page] {
        return Control<engine::Button>(page, "Button_VIP")->gameObject().transform().Find("RedDot");
    };
    ASSERT_TRUE(dot());
    EXPECT_TRUE(dot()->gameObject().activeSelf()) << "today's reward waits";
    Click(page, "Button_VIP");
    pages().ClosePage("VIPDailyRewardPanel");
    EXPECT_TRUE(dot()->gameObject().activeSelf()) << "looked at again only at the next refresh";
    Open("LobbyPanel");
    EXPECT_FALSE(dot()->gameObject().activeSelf());
    // The day change at the next refresh sets the press count back to zero, which brings the dot
    // back.
    Later(kDayMs);
    Open("LobbyPanel");
    EXPECT_TRUE(dot()->gameObject().activeSelf());
}

// Two showings are allowed per day. The first runs out by itself, the second is cut short by a
// third refresh that finds the allowance spent, and the next day starts with two again.
TEST_F(Lobby, TheHandPointsAtTheChallengesOnTwoRefreshesADay) {
    Later(2 * kDayMs);
    // Back from the background on the third day: the login days are counted.
    DotManager::Instance().OnPause(false);
    ASSERT_GE(DotManager::Instance().LoginDays(), 2);
    UIPage* page = Open("LobbyPanel");
    EXPECT_TRUE(Active(page, "hand"));
    Frames(61);
    EXPECT_FALSE(Active(page, "hand")) << "six seconds";
    Open("LobbyPanel");
    EXPECT_TRUE(Active(page, "hand"));
    Open("LobbyPanel");
    EXPECT_FALSE(Active(page, "hand")) << "hidden at the next refresh, and shown no more today";
    Later(kDayMs);
    Open("LobbyPanel");
    EXPECT_TRUE(Active(page, "hand")) << "the count is of today";
    // This refresh takes the second showing of the new day, so the one after it must hide the
    // hand.
    Open("LobbyPanel");
    Open("LobbyPanel");
    EXPECT_FALSE(Active(page, "hand"));
}

// The privacy notice accepted while the lobby waits: the round starts, and nothing the lobby
// offers opens over it; the wheel comes when the player returns to the lobby.
class FirstStart : public HomeFixture {
protected:
    // Passing false lets the privacy page come up at start-up, which both tests below rely on.
    FirstStart() : HomeFixture(0, false) {}
};

// The clock moves a day on so that the wheel is due and its absence means something. No frame runs
// between the end of start-up and the press, which puts the press inside the delay; the 30 frames
// after it would have been enough for the offers to appear.
TEST_F(FirstStart, AcceptingThePrivacyNoticeInsideTheDelayKeepsThePopUpsForTheLobby) {
    wallClock->Advance(kDayMs);
    UntilInitFinished();
    UIPage* privacy = Page("PrivacyPanel");
    ASSERT_TRUE(privacy && privacy->isShow);
    Click(privacy, "Button");
    EXPECT_FALSE(privacy->isShow);
    Frames(30);
    EXPECT_TRUE(IsShown("MachinePanelX"));
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 0);
    Open("LobbyPanel");
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 1);
}

// Here the delay is over and the gift page is already open, so the wheel is waiting for a page to
// close. The privacy page closing would release it, but the round that starts holds it back until
// the lobby is opened again.
TEST_F(FirstStart, AcceptingThePrivacyNoticeOverTheWelcomeBackPageKeepsTheWheelForTheLobby) {
    wallClock->Advance(kDayMs);
    UserDataManager::Instance().SetTimeLastQuit(DateTime::Now().AddDays(-4));
    UntilInitFinished();
    Frames(12);
    ASSERT_EQ(OpenCount("WelcomeBackPanel"), 1);
    Click(Page("PrivacyPanel"), "Button");
    Frames(30);
    EXPECT_TRUE(IsShown("MachinePanelX"));
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 0);
    Open("LobbyPanel");
    EXPECT_EQ(OpenCount("DailyBonusPanel"), 1);
}

}  // namespace
}  // namespace quell
