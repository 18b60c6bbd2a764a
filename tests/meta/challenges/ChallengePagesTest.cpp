/*
 * Opens the challenge pages through the page manager with their data objects, clicks their buttons
 * and steps frames to let timers, animations and videos run. The checks then look at what is
 * visible, which callbacks ran and how the booster stock changed. Some pages draw on shared state
 * instead of their data, such as the longest chain in DailyChallengeManager or the static time
 * limit, so the tests set that before opening the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/LimitGameOverPanelData.h"
#include "game/board/LimitGameRewardPanelData.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/DailyChallengeSigningPanelData.h"
#include "meta/challenges/DailyChallengeWinPanel.h"
#include "meta/challenges/DailyChallengeWinPanelData.h"
#include "tests/meta/panels/PanelFixture.h"

namespace quell {
namespace {

class ChallengePages : public testing::PanelFixture {
protected:
    // Tests compare this count before and after a click, so they do not depend on the stock a
    // player starts with.
    int Count(EPropType kind) { return ItemsManager::Instance().GetCount(kind); }
};

TEST_F(ChallengePages, TheWinBannerNamesTheDaysStarsAndClosesItselfAfterFourAndAHalfSeconds) {
    EXPECT_EQ(DailyChallengeWinPanel::TextForStars(1), "First challenge completed！");
    EXPECT_EQ(DailyChallengeWinPanel::TextForStars(2), "Second challenge completed！");
    EXPECT_EQ(DailyChallengeWinPanel::TextForStars(3), "All challenges completed！");

    int closed = 0;
    UIPage* page = Open("DailyChallengeWinPanel", DailyChallengeWinPanelData{[&] { ++closed; }});
    // A frame here is about a tenth of a second: 44 frames make 4.4 s, just short of the closing
    // time, and three more make 4.7 s, just past it.
    Frames(44);
    EXPECT_TRUE(page->isShow);
    EXPECT_EQ(closed, 0);
    Frames(3);
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChallengePages, TheChallengeGameOverPageShowsWhatTheModeCounts) {
    DailyChallengeManager::Instance().SetChainMaxNum(5);
    struct Case {
        GameType type;
        bool score;
        std::string text;
    };
    // Crowded shows the score with a thousands separator, while the other two modes show the
    // Collect group in its place. The chain's text comes from the maximum set above, not from the
    // data's score.
    for (const Case& c :
         {Case{GameType::Mini_Crowded, true, "1,234"}, Case{GameType::Mini_Chain, false, " x 5"},
          Case{GameType::Mini_Collect, false, ""}}) {
        LimitGameOverPanelData data;
        data.score = 1234;
        data.GameType = c.type;
        UIPage* page = Open("LimitGameOverPanel", data);
        EXPECT_EQ(Shown(page, "Text_Score"), c.score);
        EXPECT_EQ(Shown(page, "Collect"), !c.score);
        if (c.score) {
            EXPECT_EQ(TextOf(page, "Text_Score"), c.text);
        } else if (c.type == GameType::Mini_Chain) {
            EXPECT_EQ(TextOf(page, "Text"), c.text);
        }
        // Closed before the next round of the loop, so that the page is opened afresh with the
        // next mode's data.
        pages().ClosePage("LimitGameOverPanel");
    }
    std::vector<std::string> calls;
    LimitGameOverPanelData data;
    data.OnRestart = [&] { calls.push_back("restart"); };
    data.OnHome = [&] { calls.push_back("home"); };
    UIPage* page = Open("LimitGameOverPanel", data);
    Click(page, "Button_Restart");
    EXPECT_FALSE(page->isShow);
    // Restart has closed the page, so it is opened again with the same callbacks to try the other
    // button.
    page = Open("LimitGameOverPanel", data);
    Click(page, "Button_Home");
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "home"}));
}

TEST_F(ChallengePages, TheChestGivesOneOfEachBoosterOnceItHasOpened) {
    const int undo = Count(EPropType::Undo), hammer = Count(EPropType::Hammer),
              magnet = Count(EPropType::Magnet);
    UIPage* page = Open("DailyChallengeChestPanel");
    Click(page, "Button_Collect");
    EXPECT_TRUE(page->isShow) << "a tap while the chest opens does nothing";
    // Gives the chest time to finish opening; the same click that was ignored above now collects.
    Frames(16);
    Click(page, "Button_Collect");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(Count(EPropType::Undo), undo + 1);
    EXPECT_EQ(Count(EPropType::Hammer), hammer + 1);
    EXPECT_EQ(Count(EPropType::Magnet), magnet + 1);
    // Collecting also marks the reward of day 7 as received, which keeps the calendar from
    // offering the chest again.
    EXPECT_TRUE(DailyChallengeManager::Instance().IsRewardReceived(7));
}

TEST_F(ChallengePages, ARewardDoubledAfterASkippedVideoGivesNothingAndStaysOpen) {
    const int hammer = Count(EPropType::Hammer);
    int closed = 0;
    UIPage* page = Open("LimitGameRewardPanel", LimitGameRewardPanelData{[&] { ++closed; }});
    Videos(engine::DesktopAdAnswer::Skip);
    Click(page, "Button_CollectDouble");
    // The video answers some frames after the click, so the result can only be checked after
    // stepping.
    Frames(5);
    EXPECT_TRUE(page->isShow);
    EXPECT_EQ(Count(EPropType::Hammer), hammer);
    Videos(engine::DesktopAdAnswer::Grant);
    Click(page, "Button_CollectDouble");
    Frames(5);
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(Count(EPropType::Hammer), hammer + 2);
    // One call in total: the skipped video did not run the close callback, the granted one did.
    EXPECT_EQ(closed, 1);
}

TEST_F(ChallengePages, TheSigningOfferClosesThroughThePageManager) {
    UIPage* page = Open("DailyChallengeSigningPanel", DailyChallengeSigningPanelData{{}, 1});
    Click(page, "Button_Close");
    EXPECT_FALSE(pages().IsPageShow("DailyChallengeSigningPanel"));
}

TEST_F(ChallengePages, TheMiniGamePageShowsTheTimeLimitAndEachShapeButtonStartsItsShape) {
    // The limit is static and shared with other tests, so it is put back below. The checks in
    // between are EXPECTs, which carry on after a failure; a failing ASSERT there would return
    // early and leave the changed limit behind.
    const float limit = GameControllerTimeLimit::LIMIT_SECONDS;
    GameControllerTimeLimit::LIMIT_SECONDS = 45.0f;
    UIPage* page = Open("MiniGamePanel");
    EXPECT_EQ(TextOf(page, "TxtTime"), "0");
    EXPECT_TRUE(Shown(page, "TxtSecond"));
    // The page is closed and opened again to pick up the new limit. 45 s gives 0 whole minutes and
    // shows the seconds; 120 s divides into 2 minutes exactly and hides them.
    pages().ClosePage("MiniGamePanel");
    GameControllerTimeLimit::LIMIT_SECONDS = 120.0f;
    page = Open("MiniGamePanel");
    EXPECT_EQ(TextOf(page, "TxtTime"), "2");
    EXPECT_FALSE(Shown(page, "TxtSecond"));
    GameControllerTimeLimit::LIMIT_SECONDS = limit;

    for (int shape : {4, 7}) {
        page = Open("MiniGamePanel");
        Click(page, "BtnShape" + std::to_string(shape));
        Frames(2);
        const BaseGameController* round = PlayLogic::Instance().Controller();
        // Stops the test before the null round would be dereferenced below.
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->gameType(), GameType::Mini_Shape);
        EXPECT_EQ(round->GetShapeType(), shape);
    }
}

}  // namespace
}  // namespace quell
