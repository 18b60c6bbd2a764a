/*
 * Checks the pages shown during and after a round: revival, game over, booster offers, short
 * notices and the gift box. A test opens a page with its data object, advances time in frames of
 * 0.1 s, clicks by key and reads texts, visibility, callbacks and booster stock. Frame counts are
 * chosen to land just before or just after a timed change, so a different duration in a page
 * breaks them. Before a reward click the answer of the video is chosen with Videos, and the result
 * is checked some frames later. The last test renders the pages over the lobby and compares
 * pixels.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Image.h"
#include "game/controllers/ItemsManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/achievements/AchievementTipPanelData.h"
#include "meta/panels/CongratsPanel.h"
#include "meta/panels/CongratsPanelData.h"
#include "meta/panels/GameOverPanelData.h"
#include "meta/panels/GetItemsAnimPanel.h"
#include "meta/panels/GetPropPanelData.h"
#include "meta/panels/ReachScorePanelData.h"
#include "meta/panels/RevivalPanel.h"
#include "meta/panels/RevivlaPanelData.h"
#include "meta/panels/RvWarnPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DotManager.h"
#include "tests/meta/panels/PanelFixture.h"

namespace quell {
namespace {

class RoundPanels : public testing::PanelFixture {
protected:
    // -1 stands for a missing root, to tell it from a root without hearts, which gives 0.
    int HeartCount(UIPage* page) {
        auto* root = dynamic_cast<engine::GameObject*>(page->uiMono->GetValueByKey("HeartRoot"));
        return root ? root->transform().childCount() : -1;
    }
    // -1 lies outside the range of a fill, so a missing image cannot pass for an empty clock.
    float ClockFill(UIPage* page) {
        auto* fill = page->uiMono->GetValueByKey<engine::Image>("Image_Fill");
        return fill ? fill->fillAmount() : -1.0f;
    }
};

TEST_F(RoundPanels, RevivalCountsDownAndCallsBackTheChoiceOnce) {
    std::vector<std::string> calls;
    // Builds fresh data for each opening, while both callbacks write to the one list; its content
    // proves the order and the number of calls.
    auto data = [&calls](int heart, int extra) {
        return RevivlaPanelData(
            heart, 12345, [&calls] { calls.push_back("revival"); }, [&calls] { calls.push_back("giveup"); },
            extra);
    };
    UIPage* page = Open("RevivalPanel", data(2, 1));
    EXPECT_EQ(TextOf(page, "Text_Score"), "12,345");
    // The 2 hearts and the 1 extra heart are drawn together.
    EXPECT_EQ(HeartCount(page), 3);
    EXPECT_EQ(TextOf(page, "Text_Clock"), "5");
    EXPECT_FLOAT_EQ(ClockFill(page), 1.0f);
    EXPECT_FALSE(Shown(page, "Button_GiveUp"));
    // 2.1 s: two whole seconds are counted, so 5 - 2 = 3. The odd frame keeps the check clear of
    // the exact second.
    Frames(21);
    EXPECT_EQ(TextOf(page, "Text_Clock"), "3");
    EXPECT_FALSE(Shown(page, "Button_GiveUp")) << "not before the clock shows 2";
    Frames(10);  // three seconds counted
    EXPECT_EQ(TextOf(page, "Text_Clock"), "2");
    // Two of five seconds are left, 2 / 5 = 0.4; the tolerance allows for the part of a second
    // already running.
    EXPECT_NEAR(ClockFill(page), 0.4f, 0.05f);
    EXPECT_TRUE(Shown(page, "Button_GiveUp"));
    // 6.1 s in all, well past the five seconds, to see that the clock stops at 0 and does not go
    // below.
    Frames(30);
    EXPECT_EQ(TextOf(page, "Text_Clock"), "0");
    EXPECT_FLOAT_EQ(ClockFill(page), 0.0f);
    EXPECT_TRUE(page->isShow) << "the clock never gives up by itself";

    Videos(engine::DesktopAdAnswer::Skip);
    Click(page, "Button_Confirm");
    Frames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(page->isShow) << "a video closed early leaves the page open";

    Videos(engine::DesktopAdAnswer::Grant);
    Click(page, "Button_Confirm");
    Click(page, "Button_Confirm");  // refused: the first request is still pending
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"revival"}));
    EXPECT_FALSE(page->isShow);

    // A reopening starts the clock and the hearts afresh.
    page = Open("RevivalPanel", data(1, 0));
    EXPECT_EQ(TextOf(page, "Text_Clock"), "5");
    EXPECT_FALSE(Shown(page, "Button_GiveUp"));
    // A frame passes before the count; the three hearts of the first opening must be gone and only
    // 1 + 0 remain.
    Frames(1);
    EXPECT_EQ(HeartCount(page), 1);
    // The button is still hidden, but Click invokes its handler directly, so the test need not
    // wait for the clock. The second tap must not add another "giveup".
    Click(page, "Button_GiveUp");
    Click(page, "Button_GiveUp");
    EXPECT_EQ(calls, (std::vector<std::string>{"revival", "giveup"}));
    EXPECT_FALSE(page->isShow);
}

TEST_F(RoundPanels, TheRevivalVideoPurposeFollowsTheModeThenTheExtraHearts) {
    struct Case {
        GameType mode;
        int extraHeart;
        ERVType purpose;
    };
    // The mini games have their own purpose; for Mini_Crowded it is the same with 0 and with 2
    // extra hearts. In the main game, an extra heart turns Retrieve into ExtraRevive.
    for (Case c :
         {Case{GameType::MainGame, 0, ERVType::Retrieve}, Case{GameType::MainGame, 1, ERVType::ExtraRevive},
          Case{GameType::Mini_Shape, 1, ERVType::ReviveMap},
          Case{GameType::Mini_Crowded, 0, ERVType::ReviveHard},
          Case{GameType::Mini_Crowded, 2, ERVType::ReviveHard}, Case{GameType::None, 0, ERVType::Retrieve}})
        EXPECT_EQ(RevivalPanel::RevivePurpose(c.mode, c.extraHeart), c.purpose)
            << static_cast<int>(c.mode) << " with " << c.extraHeart;
    // The page asks with that purpose: outside a round it is the main rule.
    UIPage* page = Open("RevivalPanel", RevivlaPanelData(0, 10, {}, {}, 1));
    Click(page, "Button_Confirm");
    // Read right after the click with no frame between, so the purpose must be set when the video
    // is requested, not when it is answered.
    EXPECT_EQ(AdManager::Instance().rvType, ERVType::ExtraRevive);
}

TEST_F(RoundPanels, GameOverCountsTheGoalsBadgesTheRecordAndOpensTheChallengesOnlyWhenUnlocked) {
    struct Case {
        int goals;
        const char* info;
    };
    // Only 2 takes the plural; 0 and 1 both read "goal".
    for (Case c : {Case{0, "You've reached 0 score goal!"}, Case{1, "You've reached 1 score goal!"},
                   Case{2, "You've reached 2 score goals!"}}) {
        GameOverPanelData data;
        data.reachScoreCount = c.goals;
        EXPECT_EQ(TextOf(Open("GameOverPanel", data), "Text_Info"), c.info);
    }
    // The badge shows 0.25 s after opening, for a record of at least 800.
    for (int score : {799, 800}) {
        GameOverPanelData data;
        data.score = score;
        data.RecordBroke = true;
        UIPage* page = Open("GameOverPanel", data);
        EXPECT_FALSE(Shown(page, "NewRecord"));
        // 0.3 s, just past the badge's delay of 0.25 s.
        Frames(3);
        EXPECT_EQ(Shown(page, "NewRecord"), score >= 800) << score;
    }

    std::vector<std::string> calls;
    GameOverPanelData data;
    data.score = 2400;
    data.HighestScore = 9000;
    data.onComform = [&calls] { calls.push_back("new game"); };
    data.onChallenge = [&calls] { calls.push_back("challenges"); };
    // Set before the opening, so that the page shows the lock from the start; the second half
    // unlocks and opens the page anew.
    DotManager::Instance().SetUnlockChallenge(false);
    UIPage* page = Open("GameOverPanel", data);
    EXPECT_EQ(TextOf(page, "Text_TopScore"), "TOP: 9,000");
    EXPECT_TRUE(Shown(page, "ChallengeLock"));
    Click(page, "Button_Challenge");
    EXPECT_TRUE(calls.empty()) << "locked";
    EXPECT_TRUE(page->isShow);
    Click(page, "Button_NewGame");
    EXPECT_EQ(calls, (std::vector<std::string>{"new game"}));
    EXPECT_FALSE(page->isShow);

    DotManager::Instance().SetUnlockChallenge(true);
    page = Open("GameOverPanel", data);
    EXPECT_FALSE(Shown(page, "ChallengeLock"));
    Click(page, "Button_Challenge");
    EXPECT_EQ(calls, (std::vector<std::string>{"new game", "challenges"}));
    EXPECT_FALSE(page->isShow);
}

TEST_F(RoundPanels, TheBoosterOfferGrantsOnceAndOnlyForAWatchedVideo) {
    ItemsManager& items = ItemsManager::Instance();
    for (EPropType kind : {EPropType::Hammer, EPropType::NextDice}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int before = items.GetCount(kind);
        UIPage* page = Open("GetPropPanel", GetPropPanelData{kind, "game"});
        // The next-dice offer gives three, the hammer offer two; button text, picture and granted
        // amount must agree on it.
        const bool nextDice = kind == EPropType::NextDice;
        EXPECT_EQ(TextOf(page, "TxtButton"), nextDice ? "GET X3" : "GET X2");
        EXPECT_EQ(Shown(page, "x3"), nextDice);
        EXPECT_EQ(Shown(page, "x2"), !nextDice);
        // The skipped video comes first and must leave both stock and page untouched, so the same
        // page can ask again below.
        Videos(engine::DesktopAdAnswer::Skip);
        Click(page, "Button_Confirm");
        Frames(5);
        EXPECT_EQ(items.GetCount(kind), before);
        EXPECT_TRUE(page->isShow);

        Videos(engine::DesktopAdAnswer::Grant);
        Click(page, "Button_Confirm");
        Click(page, "Button_Confirm");
        Click(page, "Button_Close");  // refused while the video is pending
        Frames(5);
        // Two taps on confirm grant one offer only. The page closes through the reward, after the
        // tap on close was refused.
        EXPECT_EQ(items.GetCount(kind), before + (nextDice ? 3 : 2));
        EXPECT_FALSE(page->isShow);
    }
    // The title of the offered booster alone is shown; the new-round offer has its own text.
    UIPage* page = Open("GetPropPanel", GetPropPanelData{EPropType::Magnet, "new_game"});
    EXPECT_EQ(TextOf(page, "Text_Info"), "Get free boosters to help you beat the level!");
    auto* titles = dynamic_cast<engine::GameObject*>(page->uiMono->GetValueByKey("Go_Titles"));
    ASSERT_NE(titles, nullptr);
    // All titles are walked through and the active ones collected, so a second title left on would
    // fail the comparison.
    std::vector<std::string> shown;
    for (int i = 0; i < titles->transform().childCount(); ++i) {
        engine::GameObject& title = titles->transform().GetChild(i)->gameObject();
        if (title.activeSelf()) shown.push_back(title.name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Magnet"}));
}

// A notice opened again before its earlier close fired lives its full time from the reopening.
TEST_F(RoundPanels, ANoticeReopenedBeforeItClosesRestartsItsClose) {
    struct Case {
        const char* id;
        std::any arg;
        int frames;  // its lifetime at 0.1 s a frame
    };
    const Case cases[] = {{"NextScorePanel", 3000, 20},
                          {"NewRecordPanel", 1200, 25},
                          {"ReachScorePanel", 400, 20},
                          {"ExtraRevivePanel", 3000, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIPage* page = Open(c.id, c.arg);
        // With NextScorePanel's 20 frames: 15 pass, the page is opened again, and 6 more make 21
        // since the first opening, when a leftover close would have fired. Another 14 make 20
        // since the second, when the page must be closed.
        Frames(c.frames - 5);
        Open(c.id, c.arg);
        Frames(6);
        EXPECT_TRUE(page->isShow) << "the first opening's close must not fire";
        Frames(c.frames - 6);
        EXPECT_FALSE(page->isShow);
    }
}

TEST_F(RoundPanels, TheReachedScoreNoticeCallsBackOnlyWithItsData) {
    int closes = 0;
    // The page accepts this data object or a plain int; only the object carries a callback for the
    // close.
    UIPage* reach = Open("ReachScorePanel", ReachScorePanelData{3000, [&closes] { ++closes; }});
    EXPECT_EQ(TextOf(reach, "Text"), "3,000");
    Frames(21);
    EXPECT_FALSE(reach->isShow);
    EXPECT_EQ(closes, 1);
    reach = Open("ReachScorePanel", 1500);
    EXPECT_EQ(TextOf(reach, "Text"), "1,500");
    Frames(21);
    EXPECT_FALSE(reach->isShow);
    EXPECT_EQ(closes, 1) << "an int argument has no callback";
}

TEST_F(RoundPanels, TheWarningRestartsWithANewTextAndKeepsTheLastWithout) {
    // Wrapped in std::string because std::any gives a value back only under the exact type it was
    // stored with.
    UIPage* page = Open("RvWarnPanel", std::string(RvWarnPanel::NET_WARN));
    EXPECT_EQ(TextOf(page, "TxtWarn"), RvWarnPanel::NET_WARN);
    Frames(20);
    page = Open("RvWarnPanel");
    EXPECT_EQ(TextOf(page, "TxtWarn"), RvWarnPanel::NET_WARN);
    // 4 s since the first opening but only 2 s since the second. The eight frames that follow make
    // 2.8 s, past the 2.6 s.
    Frames(20);
    EXPECT_TRUE(page->isShow) << "restarted: 2.6 s from the second opening";
    Frames(8);
    EXPECT_FALSE(page->isShow);
}

TEST_F(RoundPanels, ReceivedItemsAreListedInOrderAndTheNoticeClosesItself) {
    UIPage* page =
        Open("GetItemsAnimPanel", GetItemsAnimPanel::Items{{EPropType::Hammer, 2}, {EPropType::NextDice, 3}});
    auto* group = dynamic_cast<engine::Component*>(page->uiMono->GetValueByKey("FadeGroup"));
    ASSERT_NE(group, nullptr);
    engine::Transform& list = group->gameObject().transform();
    ASSERT_EQ(list.childCount(), 2);
    // The second entry is the second item given, the 3 next-dice boosters, which shows that the
    // order is kept.
    EXPECT_EQ(list.GetChild(1)->gameObject().GetComponentInChildren<engine::Text>()->text(), "x 3");
    Frames(1);
    page = Open("GetItemsAnimPanel");  // no list: no entries
    // The reopening must clear the earlier entries; the reference taken above still refers to the
    // list of the same page.
    EXPECT_EQ(list.childCount(), 0);
    Frames(27);
    EXPECT_FALSE(page->isShow);
}

int BoxBoosters() {
    // The drawn booster is not known in advance, so the three kinds that a box can hold are summed
    // and only the total is compared.
    ItemsManager& items = ItemsManager::Instance();
    return items.GetCount(EPropType::Undo) + items.GetCount(EPropType::Hammer) +
           items.GetCount(EPropType::Magnet);
}

// The box flies in for a second, a tap opens it, the reward shows 1.5 s later and the buttons
// 0.5 s after that; their fade of 0.5 s starts the five-second ring.
TEST_F(RoundPanels, TheGiftBoxOpensOnATapAndOffersThePlainCollectAfterThreeSecondsOfItsRing) {
    int closes = 0;
    // The second pass finds whatever the first left behind: locks, hidden buttons and ring must
    // all start afresh.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        UIPage* page = Open("CongratsPanel", CongratsPanelData{[&closes] { ++closes; }});
        auto* box = dynamic_cast<CongratsPanel*>(page);
        ASSERT_NE(box, nullptr);
        const int before = BoxBoosters();
        EXPECT_FALSE(Shown(page, "Button_Collect")) << "hidden at every opening";
        EXPECT_FALSE(Shown(page, "BtnGift"));
        // Both buttons are hidden here, but Click reaches their handlers anyway; the page itself
        // must ignore them.
        Click(page, "Button_Double");
        Click(page, "Button_Collect");
        EXPECT_TRUE(page->isShow) << "locked before the gift is opened";
        // 1.1 s, just past the second that the box takes to fly in.
        Frames(11);
        ASSERT_TRUE(Shown(page, "BtnGift"));
        Click(page, "BtnGift");
        EXPECT_TRUE(Shown(page, "Body"));
        EXPECT_FALSE(Shown(page, "Reward"));
        // 1.0 s after the tap, still short of the 1.5 s at which the reward shows.
        Frames(10);
        Click(page, "Button_Double");
        EXPECT_TRUE(page->isShow) << "locked until 1.5 s after the tap";
        // 2.6 s after the tap, and the ring starts at 1.5 + 0.5 + 0.5 = 2.5 s.
        Frames(16);  // the reward shows; the buttons fade in and the ring starts
        EXPECT_TRUE(box->Begin);
        EXPECT_FALSE(Shown(page, "Button_Collect"));
        // 5.4 s after the tap, so the ring has run for about 2.9 s. The next three frames bring it
        // to about 3.2 s, past the three seconds.
        Frames(28);
        EXPECT_FALSE(Shown(page, "Button_Collect")) << "not before three seconds of the ring";
        Frames(3);
        ASSERT_TRUE(Shown(page, "Button_Collect"));
        Click(page, "Button_Collect");
        EXPECT_EQ(BoxBoosters(), before + 1);
        EXPECT_FALSE(page->isShow);
        EXPECT_EQ(closes, opening + 1);
        Frames(5);
    }
}

TEST_F(RoundPanels, TheDoubledGiftIsGrantedOnceWhateverTheTapsAndAnswers) {
    UIPage* page = Open("CongratsPanel");
    Frames(11);
    Click(page, "BtnGift");
    // 3.0 s, so the buttons have finished fading in by 2.5 s and accept taps.
    Frames(30);
    const int before = BoxBoosters();
    Videos(engine::DesktopAdAnswer::Skip);
    Click(page, "Button_Double");
    Frames(5);
    EXPECT_TRUE(page->isShow) << "a video not watched leaves the page open";
    EXPECT_EQ(BoxBoosters(), before);
    Videos(engine::DesktopAdAnswer::Grant);
    Click(page, "Button_Double");
    Click(page, "Button_Double");
    Click(page, "Button_Collect");  // refused while the video is pending
    Frames(5);
    // One booster, doubled once: a second grant would give 4, and an added plain collect 3.
    EXPECT_EQ(BoxBoosters(), before + 2);
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(AdManager::Instance().rvType, ERVType::DoubleMap) << "outside the main game";
}

TEST_F(RoundPanels, TheGiftHoldsOneBoxBoosterDrawnEvenly) {
    // Sixty draws over three kinds average 20 each. Asking for more than 8 leaves wide room for
    // chance but catches a strongly uneven draw, and the size of 3 excludes other kinds.
    std::map<EPropType, int> drawn;
    for (int i = 0; i < 60; ++i) {
        auto* box = dynamic_cast<CongratsPanel*>(Open("CongratsPanel"));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->itemIds.size(), 1u);
        ++drawn[box->itemIds.front()];
        // Closed without collecting, so that the next opening draws again.
        pages().ClosePage("CongratsPanel");
    }
    EXPECT_EQ(drawn.size(), 3u);
    for (EPropType kind : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet}) EXPECT_GT(drawn[kind], 8);
}

// Each page drawn over the lobby; QUELL_SCREENSHOT_DIR keeps the pictures.
TEST_F(RoundPanels, DrawOverTheLobby) {
    const char* keep = std::getenv("QUELL_SCREENSHOT_DIR");
    GameOverPanelData over;
    over.score = 5230;
    over.HighestScore = 5230;
    over.RecordBroke = true;
    over.reachScoreCount = 4;
    // Page ids with the argument that each one expects; the achievement page takes none.
    const std::vector<std::pair<const char*, std::any>> shots = {
        {"RevivalPanel", RevivlaPanelData(2, 4500, {}, {}, 1)},
        {"GameOverPanel", over},
        {"GetPropPanel", GetPropPanelData{EPropType::Hammer, "game"}},
        {"ExtraRevivePanel", 3000},
        {"NewRecordPanel", 5230},
        {"NextScorePanel", 4500},
        {"ReachScorePanel", 400},
        {"RvWarnPanel", std::string(RvWarnPanel::RV_WARN)},
        {"GetItemsAnimPanel", GetItemsAnimPanel::Items{{EPropType::Undo, 1}, {EPropType::Magnet, 2}}},
        {"CongratsPanel", CongratsPanelData{}},
        {"AchievementTipPanel", AchievementTipPanelData{AchievementType::MergeNum, 1}},
        {"AchievedScorePanel", 4500},
        {"AchievementPanel", {}},
    };
    // Progress on the achievement page: one level to collect, one collected, one under way.
    AchievementSystemManager& achievements = AchievementSystemManager::Instance();
    achievements.RecordAchievement(AchievementType::MergeNum, 120);
    achievements.RecordAchievement(AchievementType::TotalPlayed, 12);
    // Takes the first award of this kind at once, so its item is drawn with one level already
    // collected.
    achievements.AcceptAchievementAward(AchievementType::TotalPlayed, 1);
    achievements.RecordAchievement(AchievementType::SpinNum, 3);
    // 3.2 s, more than the three seconds of a tip; a tip still open would be part of the lobby
    // picture that the pages are compared with.
    Frames(32);  // their tips close
    auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    // A coarse grid of the screen, to tell a drawn page from the lobby alone.
    auto sample = [&renderer] {
        // Points lie 80 pixels apart, 13 across and 24 down, 312 in all. The order is the same in
        // each call, so equal indexes mean the same point.
        std::vector<engine::Color> grid;
        for (int y = 40; y < 1920; y += 80)
            for (int x = 40; x < 1080; x += 80) grid.push_back(renderer->PixelAt(x, y));
        return grid;
    };
    // The lobby alone is drawn and sampled before any listed page opens; it is the reference for
    // the whole loop.
    renderer->RenderFrame(scene());
    const std::vector<engine::Color> lobby = sample();
    for (const auto& [id, arg] : shots) {
        UIPage* page = Open(id, arg);
        // The fireworks are caught in flight.
        Frames(std::string_view(id) == "AchievedScorePanel" ? 4 : 10);
        if (std::string_view(id) == "CongratsPanel") {  // the opened box
            // With the ten frames above this makes 1.2 s, so the box has landed and can be tapped;
            // the 30 frames after the tap bring out the reward and its buttons.
            Frames(2);
            Click(page, "BtnGift");
            Frames(30);
        }
        renderer->RenderFrame(scene());
        if (keep) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (std::string(id) + ".png")));
        }
        const std::vector<engine::Color> drawn = sample();
        int changed = 0;
        // A point counts as changed when its red, green and blue differences add up to more than
        // 0.1, so tiny rendering differences do not count. At least four of the 312 points must
        // change.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (std::abs(drawn[i].r - lobby[i].r) + std::abs(drawn[i].g - lobby[i].g) +
                    std::abs(drawn[i].b - lobby[i].b) >
                0.1f)
                ++changed;
        EXPECT_GT(changed, 3) << id;
        // Closed, with some frames to finish, so that the next page is drawn over the lobby and
        // not over this one.
        pages().ClosePage(id);
        Frames(5);
        EXPECT_FALSE(page->isShow);
    }
}

}  // namespace
}  // namespace quell
