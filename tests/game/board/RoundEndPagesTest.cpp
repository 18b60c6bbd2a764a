/*
 * Plays the last placement of a round and follows the pages that come after it: the revival offer,
 * a revival paid for by a video, giving up, the game-over page and the start of another round.
 * Input goes through taps and drags at screen positions, so a button has to be visible where it is
 * drawn. The helpers look widgets up by page and key, and RunUntil waits for each page or machine
 * state before the next step relies on it. The order matters: the second offer is reached on the
 * board that the first revival gave back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/records/GameRecorder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/sdk/DesktopAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/HandItem.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "services/ads/AdsManager.h"
#include "tests/game/board/PanelRound.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

using S = EMachineState;

// The end of a round played by taps through the input module on the real pages.
class RoundEndPages : public testing::PanelRound {
protected:
    // Rewarded videos are answered by the desktop network, set here to grant the reward. One is
    // requested up front and given a few frames, so that the offer has a video to show.
    RoundEndPages() {
        AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Grant, 0.2);
        AdsManager::Instance().LoadRewardedAd();
        Frames(3);
    }
    // The ads manager is a singleton that outlives the fixture, so its network is taken away
    // again.
    ~RoundEndPages() override { AdsManager::Instance().SetNetwork(nullptr); }

    UIPageManager& pages() { return UIPageManager::Instance(); }
    // Null when the page is missing or has no UIMono, so callers must check before using it.
    engine::Button* Button(std::string_view page, std::string_view key) {
        UIPage* shown = pages().GetUIPage<UIPage>(page);
        return shown && shown->uiMono ? shown->uiMono->GetValueByKey<engine::Button>(key) : nullptr;
    }
    // A missing page or label yields a marker text, which makes a comparison fail readably instead
    // of dereferencing null.
    std::string Text(std::string_view page, std::string_view key) {
        UIPage* shown = pages().GetUIPage<UIPage>(page);
        auto* text = shown && shown->uiMono ? shown->uiMono->GetValueByKey<engine::Text>(key) : nullptr;
        return text ? text->text() : "<none>";
    }
    // ASSERT leaves only this helper: the failure is recorded, but the calling test runs on.
    void TapButton(std::string_view page, std::string_view key) {
        engine::Button* button = Button(page, key);
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << page << " " << key;
        Tap(ScreenOf(button->gameObject().transform()));
    }
    // Fills the last slot with a die that merges with nothing.
    void FillTheBoard() {
        // Only (4, 4) is empty. Its neighbours are a 3 above and a 2 to the left, and no two
        // adjacent cells are equal, so the 5 merges with nothing and leaves no room.
        Lay({"12121", "34343", "12121", "34343", "1212."});
        Deal({5});
        DragHandTo(FingerFor(*Slot(4, 4)->transform()));
        // Either page ends the wait, so callers check which one came.
        ASSERT_TRUE(RunUntil(
            [&] { return pages().IsPageShow("RevivalPanel") || pages().IsPageShow("GameOverPanel"); }, 200));
    }
};

TEST_F(RoundEndPages, ARevivalByVideoThenAGiveUpThenANewRound) {
    GameRecorder& recorder = *controller()->Recorder();
    const int hearts = recorder.revivalCount;
    ASSERT_GT(hearts, 0);
    FillTheBoard();
    ASSERT_TRUE(pages().IsPageShow("RevivalPanel"));
    EXPECT_EQ(Text("RevivalPanel", "Text_Clock"), "5");
    Frames(10);
    EXPECT_EQ(Text("RevivalPanel", "Text_Clock"), "4");
    // QUELL_SCREENSHOT_DIR keeps a picture of the offer over the full board.
    if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR")) {
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame(scene());
        EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / "RevivalOverTheBoard.png"));
    }
    TapButton("RevivalPanel", "Button_Confirm");
    // The page goes only once the video has been granted, and the revival costs one heart.
    ASSERT_TRUE(RunUntil([&] { return !pages().IsPageShow("RevivalPanel"); }, 40)) << "revived by the video";
    EXPECT_EQ(recorder.revivalCount, hearts - 1);
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 80));

    // Sets the count to one, so the second offer is made on the last heart.
    recorder.revivalCount = 1;
    FillTheBoard();
    ASSERT_TRUE(pages().IsPageShow("RevivalPanel"));
    EXPECT_FALSE(Button("RevivalPanel", "Button_GiveUp")->gameObject().activeSelf());
    // The give-up button is hidden when the offer opens; these frames let it appear, or TapButton
    // would fail.
    Frames(31);
    TapButton("RevivalPanel", "Button_GiveUp");
    EXPECT_FALSE(pages().IsPageShow("RevivalPanel"));
    // The state changes with the tap itself, while the page follows later: still absent after 20
    // frames, it must show within the next 10.
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
    // The grey-out, then the game-over page.
    Frames(20);
    EXPECT_FALSE(pages().IsPageShow("GameOverPanel"));
    ASSERT_TRUE(RunUntil([&] { return pages().IsPageShow("GameOverPanel"); }, 10));
    EXPECT_NE(Text("GameOverPanel", "Text_Info").find("score goal"), std::string::npos);
    Frames(3);
    TapButton("GameOverPanel", "Button_NewGame");
    EXPECT_FALSE(pages().IsPageShow("GameOverPanel"));
    ASSERT_TRUE(RunUntil([&] { return pages().IsPageShow("ReachScorePanel"); }, 20))
        << "a new round's first target";
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 80));
}

}  // namespace
}  // namespace quell
