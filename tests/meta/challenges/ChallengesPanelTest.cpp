/*
 * Drives the daily challenges page and its seven-day sign-in calendar, from single checks on the
 * page to a whole week played from the lobby. Days pass by advancing the fake wall clock and
 * running the day check, and a won challenge signs the current day. On opening, the page decides
 * from the signed days, the rewards already collected and whether the save offer was made which
 * page follows: the offer, a reward or the chest. Because that decision is made on opening, tests
 * first build up the calendar and then open the page. Days are counted from 0 in the code and from
 * 1 in the node names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/tables/TableDataManager.h"
#include "data/tables/TablePageDao.h"
#include "data/user/UserDataManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Scrollbar.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/controllers/ItemsManager.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/panels/ChallengesPanel.h"
#include "meta/panels/DailyChallengeItem.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

// The challenges page on the first launch's calendar; the scripted draws offer the chain, the
// over-max to 7 and the time limit, in that order.
class ChallengesPage : public testing::HomeFixture {
protected:
    ChallengesPage() { UntilInitFinished(); }

    DailyChallengeManager& daily() { return DailyChallengeManager::Instance(); }
    // Gives null when the page is missing or of another type, which the tests assert before using
    // it where that matters.
    ChallengesPanel* OpenChallenges() { return dynamic_cast<ChallengesPanel*>(Open("ChallengesPanel")); }

    // Wins a challenge today (signing the day) and moves the calendar to the next day, as the
    // lobby's day check sees it.
    void NextDay(bool win) {
        // The win has to be marked before the clock moves, because it signs whichever day is
        // current.
        if (win) daily().MarkDailyChallengeSuccess(7);
        wallClock->Advance(kDayMs);
        UserDataManager::Instance().CheckDayRefresh();
    }
    // Plays the calendar up to `today`, winning on the days in `wins`.
    void PlayUpTo(int today, const std::set<int>& wins) {
        // Passes the days before today, and the line after the loop signs today without leaving
        // it. PlayUpTo(4, {0, 1}) wins days 0 and 1, lets days 2 and 3 pass unsigned and stops on
        // an unsigned day 4.
        for (int d = 0; d < today; ++d) NextDay(wins.count(d) > 0);
        if (wins.count(today)) daily().MarkDailyChallengeSuccess(7);
        // Inside a helper a failed ASSERT ends the helper alone; the calling test goes on with its
        // failure recorded.
        ASSERT_EQ(daily().GetOpenDay(), today);
    }

    // Looks a node up by its path below the control registered as holder, and gives null if either
    // of them is missing.
    static engine::GameObject* Child(UIPage* page, std::string_view holder, const std::string& name) {
        auto* root = Control<engine::GameObject>(page, holder);
        engine::Transform* found = root ? root->transform().Find(name) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // The last digit of the name picks the parent, so "rv3" is looked up as Day3/rv3 under
    // DaysProgress. A name that does not end in 1 to 7 gives null.
    static engine::GameObject* Day(UIPage* page, const std::string& name) {
        for (int d = 1; d <= 7; ++d)
            if (name.back() - '0' == d)
                return Child(page, "DaysProgress", "Day" + std::to_string(d) + "/" + name);
        return nullptr;
    }
    // Collects the days whose node is active, turning the one-based names into zero-based days: an
    // active "rv3" yields 2. Missing nodes are left out silently, and the result is in ascending
    // order, which the expected lists rely on.
    static std::vector<int> ShownDays(UIPage* page, const char* prefix) {
        std::vector<int> days;
        for (int d = 0; d < 7; ++d)
            if (engine::GameObject* node = Day(page, prefix + std::to_string(d + 1));
                node && node->activeSelf())
                days.push_back(d);
        return days;
    }
    // Takes a zero-based day and invokes the button's click event directly, without going through
    // pointer input.
    static void TapDay(UIPage* page, int d) {
        engine::GameObject* node = Day(page, "rv" + std::to_string(d + 1));
        ASSERT_TRUE(node && node->GetComponent<engine::Button>());
        node->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The placeholder keeps a missing label from passing as one with empty text.
    static std::string ItemText(DailyChallengeItem* item, std::string_view key) {
        auto* label = item->uiMono->GetValueByKey<engine::Text>(key);
        return label ? label->text() : "<none>";
    }
    // A key can hold either a node or a component; a component counts as shown when the node it
    // sits on is active. An unknown key counts as hidden.
    static bool ItemShows(DailyChallengeItem* item, std::string_view key) {
        engine::Object* value = item->uiMono->GetValueByKey(key);
        if (auto* node = dynamic_cast<engine::GameObject*>(value)) return node->activeSelf();
        if (auto* component = dynamic_cast<engine::Component*>(value))
            return component->gameObject().activeSelf();
        return false;
    }
    void Shoot(const std::string& name) {
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        // Rendered on every run, so drawing the page is exercised even when no directory is set
        // and nothing is saved.
        renderer->RenderFrame(scene());
        if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (name + ".png")));
        }
    }
};

TEST_F(ChallengesPage, ShowsTheCyclesThreeChallengesAndAWinWithItsStar) {
    ChallengesPanel* page = OpenChallenges();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_dailyChallengeItems.size(), 3u);
    // This reference is used again after the page is reopened below, so those checks rely on the
    // page manager handing back the same page object.
    auto& items = page->_dailyChallengeItems;
    EXPECT_EQ(ItemText(items[0], "TextDesc"), "Free the Dice");
    EXPECT_EQ(ItemText(items[1], "TextDesc"), "Merge to <color=#4442b4>7</color> in Mini Game");
    // rfind from position 0 is a starts-with check; the score and time that follow are not pinned
    // here.
    EXPECT_EQ(ItemText(items[2], "TextDesc").rfind("Win <color=#197536>", 0), 0u)
        << ItemText(items[2], "TextDesc");
    EXPECT_EQ(ItemText(items[1], "TextTarget"), "0/1");
    EXPECT_TRUE(ItemShows(items[1], "btn"));
    EXPECT_FALSE(ItemShows(items[1], "WinSeal"));
    EXPECT_EQ(TextOf(page, "TextTodayProgress"), "0/3");
    EXPECT_TRUE(ShownDays(page, "rv").empty());
    Frames(5);
    Shoot("ChallengesPanel");

    // A won challenge: the seal, the again button, a full bar and the day's first star.
    daily().MarkDailyChallengeSuccess(4);
    // The win was marked outside the page, so the page is opened again before its contents are
    // checked.
    page = OpenChallenges();
    EXPECT_TRUE(ItemShows(items[1], "WinSeal"));
    EXPECT_TRUE(ItemShows(items[1], "btnReplay"));
    EXPECT_FALSE(ItemShows(items[1], "btn"));
    EXPECT_EQ(ItemText(items[1], "TextTarget"), "1/1");
    EXPECT_FLOAT_EQ(items[1]->uiMono->GetValueByKey<engine::Scrollbar>("TargetBar")->size(), 1.0f);
    EXPECT_EQ(TextOf(page, "TextTodayProgress"), "1/3");
    EXPECT_TRUE(Active(page, "Stars") && Child(page, "Stars", "Slot1/LightStar1")->activeSelf());
    EXPECT_FALSE(Child(page, "Stars", "Slot2/LightStar2")->activeSelf());
    // One win of the three is enough to sign the day.
    EXPECT_EQ(ShownDays(page, "finish"), std::vector<int>{0});
    Frames(5);
    Shoot("ChallengesPanelWon");
}

TEST_F(ChallengesPage, PlayClosesThePageAndStartsTheItemsChallenge) {
    struct Case {
        int item;
        GameType type;
    };
    // Item 0 is played second on purpose of the check after the loop: the over-max index must
    // outlast a round of another mode.
    for (Case c : {Case{1, GameType::Mini_OverMax}, Case{0, GameType::Mini_Chain}}) {
        ChallengesPanel* page = OpenChallenges();
        page->_dailyChallengeItems[c.item]->uiMono->GetValueByKey<engine::Button>("Button")->onClick.Invoke();
        Frames(3);
        EXPECT_FALSE(IsShown("ChallengesPanel"));
        const BaseGameController* round = PlayLogic::Instance().Controller();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->gameType(), c.type);
        // Ends the round, so that the next pass starts from the lobby and finds a controller of
        // its own.
        PlayLogic::Instance().RemoveToLobby();
        Frames(2);
    }
    // The same index that marks the over-max item as won in the test above.
    EXPECT_EQ(daily().NowOverMaxIndex, 4);
}

// Description, TargetText and Progress are static and work on plain data, so no page or fixture is
// needed, only the two static limits, which are saved here and restored after the loop.
TEST(ChallengeItemText, TheTimeLimitCountsWholeMinutesAndTheSecondsLeft) {
    const float seconds = GameControllerTimeLimit::LIMIT_SECONDS;
    const int scores = GameControllerTimeLimit::LIMIT_SCORES;
    struct Case {
        float seconds;
        int score;
        const char* text;
    };
    // 45 s is 0 minutes and 45 s, 90 s is 1 minute and 30 s, and 120 s leaves no remainder, so the
    // seconds are dropped and the unit becomes "mins". The double space after "in" belongs to the
    // expected text.
    for (Case c :
         {Case{45, 400, "Win <color=#c>400</color> score in  <color=#c>0</color> min <color=#c>45</color> s"},
          Case{90, 800, "Win <color=#c>800</color> score in  <color=#c>1</color> min <color=#c>30</color> s"},
          Case{120, 1000, "Win <color=#c>1000</color> score in  <color=#c>2</color> mins"}}) {
        GameControllerTimeLimit::LIMIT_SECONDS = c.seconds;
        GameControllerTimeLimit::LIMIT_SCORES = c.score;
        DailyData limit;
        limit.gameType = static_cast<int>(GameType::Mini_TimeLimit);
        EXPECT_EQ(DailyChallengeItem::Description(limit, "c"), c.text);
    }
    GameControllerTimeLimit::LIMIT_SECONDS = seconds;
    GameControllerTimeLimit::LIMIT_SCORES = scores;

    // Over-max shows won or not, whatever its stored progress; the others their counts.
    DailyData overMax{static_cast<int>(GameType::Mini_OverMax), 0, 8, 5, false, 8};
    // The stored 5 of 8 is ignored; only the success flag moves the display from 0/1 to 1/1 and
    // the bar from empty to full.
    EXPECT_EQ(DailyChallengeItem::TargetText(overMax), "0/1");
    EXPECT_EQ(DailyChallengeItem::Progress(overMax), 0.0f);
    overMax.success = true;
    EXPECT_EQ(DailyChallengeItem::TargetText(overMax), "1/1");
    EXPECT_EQ(DailyChallengeItem::Progress(overMax), 1.0f);
    // The values are positional: the third is the target and the fourth the count reached, hence
    // 250/600.
    DailyData crowded{static_cast<int>(GameType::Mini_Crowded), 3, 600, 250, false, 0};
    EXPECT_EQ(DailyChallengeItem::TargetText(crowded), "250/600");
    EXPECT_EQ(DailyChallengeItem::Description(crowded, "c"), "Win <color=#c>600</color> score in hard mode");
    // A fractional count keeps its decimals, while the whole target is written without any.
    DailyData collect{static_cast<int>(GameType::Mini_Collect), 1, 3, 1.5f, false, 0};
    EXPECT_EQ(DailyChallengeItem::TargetText(collect), "1.5/3");
}

// The calendar by the days won so far: which buttons and marks it shows and what it does.
struct CalendarCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Zero-based days, like today and saveButtons. The collected set differs: it holds the reward
    // numbers 3, 5 and 7.
    std::set<int> wins;
    int today;
    std::set<int> collected;  // sign-in rewards already collected
    bool offerShown;          // the save offer was shown earlier in the cycle
    std::vector<int> saveButtons;
    const char* opens;  // the page the check opens, "" for none
    bool hand;
};

// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// CalendarCase. Failures then print the case's name instead of the raw bytes of the struct.
void PrintTo(const CalendarCase& c, std::ostream* out) {
    *out << c.name;
}

// The page fixture is already a test class, so the parameter is added through WithParamInterface
// rather than TestWithParam, which would bring in a second test base.
class Calendar : public ChallengesPage, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(Calendar, ShowsTheDaysAndOpensWhatIsDue) {
    const CalendarCase& c = GetParam();
    PlayUpTo(c.today, c.wins);
    // Granting returns a success flag, so a case whose wins do not earn the reward it lists as
    // collected fails here and not in a later check.
    for (int day : c.collected) ASSERT_TRUE(daily().GrantSigningReward(day, {}, 1));
    if (c.offerShown) daily().MarkSigninPanelShown();

    UIPage* page = OpenChallenges();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ShownDays(page, "rv"), c.saveButtons);
    // A set iterates in ascending order, the same order in which ShownDays collects.
    EXPECT_EQ(ShownDays(page, "finish"), std::vector<int>(c.wins.begin(), c.wins.end()));
    EXPECT_EQ(Active(page, "Hand"), c.hand);
    // Long enough for the delayed opening of a reward page or the flight of the chest to finish.
    Frames(15);
    const std::string opens = c.opens;
    // Compares all three pages, so a wrong page that opens fails as well as a due one that does
    // not.
    for (const char* id :
         {"DailyChallengeSigningPanel", "DailyChallengeRewardPanel", "DailyChallengeChestPanel"})
        EXPECT_EQ(IsShown(id), opens == id) << id;
    // A reward closes the calendar; the chest opens over it.
    EXPECT_EQ(IsShown("ChallengesPanel"), opens != "DailyChallengeRewardPanel");
    EXPECT_FALSE(Active(page, "Blocker"));
    if (opens == "DailyChallengeRewardPanel") {
        // With the reward of day 3 already collected the next one due is day 5; otherwise day 3
        // comes first.
        EXPECT_EQ(TextOf(Page("DailyChallengeRewardPanel"), "TextDay"), c.collected.count(3) ? "5" : "3");
    }
    if (c.hand) {
        // Together with the 15 frames above this makes 105 frames, or about 10.5 s at a tenth of a
        // second each.
        Frames(90);
        EXPECT_FALSE(Active(page, "Hand")) << "the hand hides after ten seconds";
    }
}

// Rewards depend on the unbroken run from day 0, not on the number of wins. With wins on days 0, 2
// and 3 the run is one day long, so nothing is handed out and day 1 gets a save button. Today
// never counts as missed: on day 4 with wins on 0 and 1 the buttons are for days 2 and 3, not for
// 4. When several rewards are due the lowest comes first, so a full week with only day 3 collected
// gives day 5 before the chest.
INSTANTIATE_TEST_SUITE_P(
    ChallengesPage, Calendar,
    ::testing::Values(
        CalendarCase{"FirstDayNothingDue", {}, 0, {}, false, {}, "", false},
        CalendarCase{"DayTwoMissedFirstTimeOffersTheSave",
                     {0, 1},
                     4,
                     {},
                     false,
                     {2, 3},
                     "DailyChallengeSigningPanel",
                     false},
        CalendarCase{"DayTwoMissedLaterThePointingHand", {0, 1}, 4, {}, true, {2, 3}, "", true},
        CalendarCase{"DayOneMissedHoldsBackTheDayThreeReward", {0, 2, 3}, 3, {}, true, {1}, "", true},
        CalendarCase{
            "ThreeDaysInARowGiveDayThree", {0, 1, 2}, 2, {}, false, {}, "DailyChallengeRewardPanel", false},
        CalendarCase{"FiveDaysWithDayThreeTakenGiveDayFive",
                     {0, 1, 2, 3, 4},
                     4,
                     {3},
                     false,
                     {},
                     "DailyChallengeRewardPanel",
                     false},
        CalendarCase{"AWeekWithDayFiveLeftGivesDayFiveFirst",
                     {0, 1, 2, 3, 4, 5, 6},
                     6,
                     {3},
                     false,
                     {},
                     "DailyChallengeRewardPanel",
                     false},
        CalendarCase{"AWeekWithBothTakenFliesTheChest",
                     {0, 1, 2, 3, 4, 5, 6},
                     6,
                     {3, 5},
                     false,
                     {},
                     "DailyChallengeChestPanel",
                     false},
        CalendarCase{"EverythingCollected", {0, 1, 2, 3, 4, 5, 6}, 6, {3, 5, 7}, false, {}, "", false}),
    [](const ::testing::TestParamInfo<CalendarCase>& info) { return std::string(info.param.name); });

TEST_F(ChallengesPage, AMissedDayIsSavedByOneVideoAndASecondTapWhilePendingDoesNothing) {
    PlayUpTo(4, {0, 1});
    // Keeps the save offer from opening over the calendar, so the taps go to the day buttons.
    daily().MarkSigninPanelShown();
    UIPage* page = OpenChallenges();
    auto* challenges = dynamic_cast<ChallengesPanel*>(page);

    // A skipped video saves nothing and leaves the button ready for another try.
    AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Skip, 0.05);
    // After the network is switched a video has to be loaded for it, and the frames that follow
    // give the load time to finish before the tap.
    AdsManager::Instance().LoadRewardedAd();
    Frames(3);
    TapDay(page, 2);
    Frames(10);
    EXPECT_FALSE(challenges->SavePending());
    EXPECT_EQ(ShownDays(page, "rv"), (std::vector<int>{2, 3}));

    AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Grant, 0.05);
    AdsManager::Instance().LoadRewardedAd();
    Frames(3);
    TapDay(page, 2);
    EXPECT_TRUE(challenges->SavePending());
    // While the first save waits for its video, a tap on the same day and one on another are both
    // ignored. The event count and the remaining button for day 3 below show it.
    TapDay(page, 2);
    TapDay(page, 3);
    Frames(10);
    EXPECT_EQ(EventCount("RV_save_signin"), 2) << "the skipped video and the granted one";
    EXPECT_EQ(ShownDays(page, "rv"), std::vector<int>{3});
    EXPECT_EQ(ShownDays(page, "finish"), (std::vector<int>{0, 1, 2}));
    // The entry for day 3 must exist and be unsigned; at() throws if it is missing.
    EXPECT_EQ(daily().GetDailySigningDict().at(3), false);
    // Days 0 to 2 now run unbroken: the reward of day 3 follows, the calendar closing for it.
    Frames(15);
    EXPECT_TRUE(IsShown("DailyChallengeRewardPanel"));
}

TEST_F(ChallengesPage, TheSaveOfferSignsTheDayAndTheCalendarRedraws) {
    // Day 2 is the single gap, so saving it joins days 0 to 3 into one run.
    PlayUpTo(4, {0, 1, 3});
    UIPage* page = OpenChallenges();
    UIPage* offer = Page("DailyChallengeSigningPanel");
    ASSERT_TRUE(offer && offer->isShow);
    Click(offer, "Button_SaveIt");
    Frames(10);
    EXPECT_FALSE(IsShown("DailyChallengeSigningPanel"));
    EXPECT_EQ(ShownDays(page, "finish"), (std::vector<int>{0, 1, 2, 3}));
    // The run reaches day 3, so its reward is handed out.
    Frames(15);
    EXPECT_TRUE(IsShown("DailyChallengeRewardPanel"));
    // The offer is made once a cycle.
    pages().ClosePage("DailyChallengeRewardPanel");
    // Saving the day does not reset the mark, so the offer stays used up.
    EXPECT_TRUE(daily().IsSigninPanelShown());
}

// The page's first opening builds it from that template instead of its own.
void ExpectClosedWith(UIPageManager& pages, const std::string& resource) {
    // If the table cannot be read the text is empty, the search below finds nothing and the ASSERT
    // stops before replace is called with an invalid position.
    std::string rows = engine::Resources::LoadText("Tables/Page").value_or("");
    const std::string sound = rows;
    const std::string where = "\"ResourceID\": \"UI/ChallengesPanel\"";
    ASSERT_NE(rows.find(where), std::string::npos);
    rows.replace(rows.find(where), where.size(), "\"ResourceID\": \"" + resource + "\"");
    TablePageDao& table = *TableDataManager::Instance().tablePageDao;
    // Loading and registering the changed rows makes the page manager build the page from the
    // other template.
    table.LoadData(rows);
    table.Register();
    UIPage* page = pages.OpenPage("ChallengesPanel");
    // The original rows go back right after the opening and before the checks, since a failing
    // ASSERT returns at once and would otherwise leave the changed table to later tests.
    table.LoadData(sound);
    table.Register();
    // A refused page is still created and returned; it just is not shown.
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isShow);
}

TEST_F(ChallengesPage, APageThatLostAnItemStaysClosed) {
    ExpectClosedWith(pages(), "UI/Test/ChallengesPanelTwoItems");
    EXPECT_EQ(log.Count("ChallengesPanel not opened: the page has 2 challenge items, not 3"), 1);
}

TEST_F(ChallengesPage, APageThatLostADayStaysClosed) {
    ExpectClosedWith(pages(), "UI/Test/ChallengesPanelSixDays");
    // Both the button and the mark of the lost day are logged, so the page's check does not stop
    // at the first missing control.
    EXPECT_EQ(log.Count("ChallengesPanel not opened: the calendar has no save button rv7"), 1);
    EXPECT_EQ(log.Count("ChallengesPanel not opened: the calendar has no signed mark finish7"), 1);
}

// A week of the calendar played from the lobby: a challenge won on the board, the sign-in
// rewards collected on their pages, a missed day saved by video, and the calendar kept when the
// daily challenges are loaded again from the save.
class WeekFromTheLobby : public ChallengesPage {
protected:
    // The base constructor has already waited for the startup to finish, so these settings reach
    // managers that are initialised.
    WeekFromTheLobby() {
        UserDataManager::Instance().SetHasGuide(false);
        UserDataManager::Instance().SetIsFiretPlayChain(false);
        ChallengeManager::Instance().RecordHighestScore(1500);
    }
    // Steps a frame before each check, so even a condition that already holds costs one frame.
    // Gives false once maxFrames have passed, which the callers turn into a failure instead of an
    // endless loop.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    // Takes the player's way in, through the lobby's button, and not by opening the page directly.
    ChallengesPanel* FromTheLobby() {
        UIPage* lobby = Open("LobbyPanel");
        Click(lobby, "Button_Challenge");
        EXPECT_TRUE(IsShown("ChallengesPanel"));
        return Page<ChallengesPanel>("ChallengesPanel");
    }
    // An item index out of range throws at at() instead of reading past the list.
    static void Play(ChallengesPanel* page, int item) {
        page->_dailyChallengeItems.at(item)
            ->uiMono->GetValueByKey<engine::Button>("Button")
            ->onClick.Invoke();
    }
    // Null both when no round is running and when the controller is of another type, so waiting
    // code tests it before asking for the state machine.
    GameControllerNormal* round() const {
        return dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    }
    // One sum over the three kinds, so a day's reward shows as +1 whichever booster it gives, and
    // the chest as +3.
    int Boosters() {
        ItemsManager& items = ItemsManager::Instance();
        return items.GetCount(EPropType::Undo) + items.GetCount(EPropType::Hammer) +
               items.GetCount(EPropType::Magnet);
    }
    // The manager has to rebuild its state in OnInit, so checks after this show that the calendar
    // outlives the running game.
    void Reload() {
        daily().OnDestroy();
        daily().OnInit();
    }
};

TEST_F(WeekFromTheLobby, WinsSignsCollectsAndSavesADay) {
    // Day 0: the over-max challenge is won on the board; the banner leads back to the calendar.
    ChallengesPanel* page = FromTheLobby();
    ASSERT_NE(page, nullptr);
    // The other two challenges are only started and left again. Neither counts as a win, as the
    // 1/3 after the over-max round confirms.
    for (int item : {0, 2}) {
        Play(page, item);
        ASSERT_TRUE(RunUntil([&] { return round() && round()->FsmController()->IsReady(); }, 80)) << item;
        PlayLogic::Instance().RemoveToLobby();
        Frames(2);
        page = FromTheLobby();
    }
    Play(page, 1);
    ASSERT_TRUE(RunUntil([&] { return round() && round()->FsmController()->IsReady(); }, 80));
    EXPECT_FALSE(IsShown("ChallengesPanel"));
    GameControllerNormal::IntGrid grid = {
        {6, 6, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    round()->ClearAll();
    round()->ResetByArray(grid, nullptr);
    // The third 6 lands beside the two already on the board; the three merge into a 7, which is
    // the goal of this challenge.
    round()->HandleDiceOn({round()->Graphic()->GetSlotItem(0, 2)}, {round()->CreateInDice(6)});
    ASSERT_TRUE(RunUntil([&] { return IsShown("DailyChallengeWinPanel"); }, 200));
    // Nothing is clicked: the banner closes itself after four and a half seconds, about 45 frames,
    // and the calendar comes back within the 80 allowed.
    ASSERT_TRUE(RunUntil([&] { return IsShown("ChallengesPanel"); }, 80));
    EXPECT_EQ(TextOf(page, "TextTodayProgress"), "1/3");
    EXPECT_EQ(ItemText(page->_dailyChallengeItems[1], "TextTarget"), "1/1");
    EXPECT_EQ(ShownDays(page, "finish"), std::vector<int>{0});

    // Days 1 and 2 won: the day-3 reward is handed out and collected on its page.
    NextDay(false);
    NextDay(true);
    // Day 0 was already won on the board, so the first step only passes it; the second wins day 1
    // and moves on, and this signs day 2 without leaving it.
    daily().MarkDailyChallengeSuccess(7);
    Reload();
    int boosters = Boosters();
    page = FromTheLobby();
    EXPECT_EQ(ShownDays(page, "finish"), (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(RunUntil([&] { return IsShown("DailyChallengeRewardPanel"); }, 15));
    Click(Page("DailyChallengeRewardPanel"), "Button_Collect");
    Frames(3);
    EXPECT_EQ(Boosters(), boosters + 1);
    EXPECT_TRUE(IsShown("ChallengesPanel")) << "collecting returns to the calendar";
    // As many frames as the reward was given to open above, so a second handing out would show by
    // now.
    Frames(15);
    EXPECT_FALSE(IsShown("DailyChallengeRewardPanel")) << "the reward is handed out once";

    // Day 3 missed, day 4 won: the offer saves day 3 and the day-5 reward follows.
    NextDay(false);
    NextDay(false);
    // The first step leaves day 2, which is already signed, and the second leaves day 3 unsigned.
    // This signs day 4, so day 3 is the only gap.
    daily().MarkDailyChallengeSuccess(7);
    page = FromTheLobby();
    EXPECT_EQ(ShownDays(page, "rv"), std::vector<int>{3});
    ASSERT_TRUE(IsShown("DailyChallengeSigningPanel"));
    Click(Page("DailyChallengeSigningPanel"), "Button_SaveIt");
    Frames(5);
    EXPECT_EQ(ShownDays(page, "finish"), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(RunUntil([&] { return IsShown("DailyChallengeRewardPanel"); }, 15));
    // The reward of day 3 was collected earlier, so with days 0 to 4 joined the one for day 5 is
    // next.
    EXPECT_EQ(TextOf(Page("DailyChallengeRewardPanel"), "TextDay"), "5");
    boosters = Boosters();
    Click(Page("DailyChallengeRewardPanel"), "Button_Collect");
    Frames(3);
    EXPECT_EQ(Boosters(), boosters + 1);

    // Days 5 and 6 won: the chest flies from the calendar and gives one of each booster.
    NextDay(false);
    NextDay(true);
    // Again the first step only passes a signed day, 4; the second wins day 5, and this signs day
    // 6, completing the week.
    daily().MarkDailyChallengeSuccess(7);
    Reload();
    boosters = Boosters();
    page = FromTheLobby();
    // Checked before a frame has passed, as the blocker has to cover the page from the start of
    // the flight.
    EXPECT_TRUE(Active(page, "Blocker")) << "the calendar waits for the chest";
    Frames(8);
    Shoot("ChallengesPanelChestFlight");
    ASSERT_TRUE(RunUntil([&] { return IsShown("DailyChallengeChestPanel"); }, 20));
    EXPECT_FALSE(Active(page, "Blocker"));
    // The chest page ignores a tap until it has opened, so the click has to wait.
    Frames(20);
    Click(Page("DailyChallengeChestPanel"), "Button_Collect");
    Frames(5);
    EXPECT_EQ(Boosters(), boosters + 3);

    // Everything is kept: a reload offers nothing more.
    Reload();
    page = FromTheLobby();
    // Longer than the 15 frames in which a due reward opened above, so nothing can still be on its
    // way.
    Frames(20);
    EXPECT_EQ(ShownDays(page, "finish"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    for (const char* id :
         {"DailyChallengeSigningPanel", "DailyChallengeRewardPanel", "DailyChallengeChestPanel"})
        EXPECT_FALSE(IsShown(id)) << id;
    Frames(2);
    Shoot("ChallengesPanelWeek");
}

}  // namespace
}  // namespace quell
