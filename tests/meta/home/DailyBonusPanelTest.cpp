/*
 * Drives the daily bonus wheel through its real page: a button starts a spin, the roll speeds up,
 * a stop request lets it settle on the drawn sector, and the reward page hands over to the next
 * spin. The Wheel fixture adds helpers that advance frames until the roll reaches a given state.
 * Random draws are queued in advance, so a test picks the winning row. Tests swap the bonus table
 * for small ones whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/tables/TableDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "meta/vip/VipRewardLogic.h"
#include "meta/wheel/DailyBonusPanel.h"
#include "services/analytics/DotManager.h"
#include "tests/meta/home/HomeFixture.h"
#include "ui/wheel/UIDailyLuckyRoll.h"

namespace quell {
namespace {

class Wheel : public testing::HomeFixture {
protected:
    // Group 2 gets the stop button that Spin relies on; group 1 stops by itself and has its own
    // test.
    Wheel() { UserDataManager::Instance().groupId = 2; }
    // The table lives in a singleton, so rows loaded by one test would otherwise reach the next.
    ~Wheel() override { Tables().LoadDataFile("Tables/DailyBonus.json"); }

    static TableDailyBonusDao& Tables() { return *TableDataManager::Instance().tableDailyBonusDao; }
    DailyBonusPanel* Open() { return dynamic_cast<DailyBonusPanel*>(HomeFixture::Open("DailyBonusPanel")); }
    static UIDailyLuckyRoll* Roll(DailyBonusPanel* page) { return page->view->LuckyRoll.get(); }
    static bool Shown(UIPage* page, std::string_view key) { return Active(page, key); }
    int Stock(EPropType type) { return ItemsManager::Instance().GetCount(type); }

    // Frames until the wheel turns at full speed (one speed step a frame).
    void UntilFullSpeed(DailyBonusPanel* page) {
        // The cap of 400 frames turns a wheel that never gets up to speed into a failure instead
        // of an endless loop.
        for (int i = 0; i < 400 && !Roll(page)->CanStop(); ++i) Frames(1);
        ASSERT_TRUE(Roll(page)->CanStop());
    }
    // Frames until the spin is over and its reward page is up.
    void UntilStopped(DailyBonusPanel* page) {
        for (int i = 0; i < 400 && page->isRolling; ++i) Frames(1);
        ASSERT_FALSE(page->isRolling);
    }
    // One whole spin paid by whichever button is shown, stopped by the stop button.
    void Spin(DailyBonusPanel* page, const char* button, int draw) {
        // The draw is queued before the click so that it is waiting when the page asks. Without it
        // the scripted source returns the lower bound, 0, which lands on the first row with a
        // weight.
        random.PushInt(draw);
        Click(page, button);
        ASSERT_TRUE(page->isRolling) << button;
        UntilFullSpeed(page);
        Click(page, "Button_Stop");
        UntilStopped(page);
        // Closing the reward page makes the wheel page lay out its buttons again, so the next spin
        // can be clicked.
        Click(Page("DailyBonusRewardPanel"), "Button_Collect");
    }
};

TEST_F(Wheel, TheDrawFollowsTheWeightsAndTheWheelStopsOnTheDrawnSector) {
    Tables().LoadData(R"([{"id": 1, "items": [[2, 1]], "probability": 5},
                          {"id": 2, "items": [[1, 2]], "probability": 3},
                          {"id": 3, "items": [[3, 1], [5, 2]], "probability": 2}])");
    struct Case {
        int r;
        int row;
    };
    // The weights 5, 3 and 2 split the draws 0 to 9 into 0-4, 5-7 and 8-9. The cases take both
    // ends of each range; r = 5, for instance, uses up the first weight exactly and falls to the
    // second row.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{7, 1}, Case{8, 2}, Case{9, 2}}) {
        // A finished spin uses up the free one, so each case gets a new one.
        UserDataManager::Instance().SetWheelRemainTimes(1);
        DailyBonusPanel* page = Open();
        Spin(page, "Button_FreeSpin", c.r);
        ASSERT_TRUE(page->resultBonusTable);
        EXPECT_EQ(page->resultBonusTable->id, c.row + 1) << "r = " << c.r;
        // Sector i rests under the pointer at -360 / 3 * i degrees.
        const float angle = Roll(page)->gameObject().transform().localEulerAngles().z;
        const float want = -120.0f * static_cast<float>(c.row);
        // The remainder folds full turns away: a wheel reported at 120 degrees matches a wanted
        // -240, because the difference of 360 becomes 0.
        EXPECT_NEAR(std::remainder(angle - want, 360.0f), 0.0f, 1.5f) << "r = " << c.r;
        pages().ClosePage("DailyBonusPanel");
    }
    const auto& asked = random.intRequests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair<int, int>{0, 10}), asked.end())
        << "one draw over the weights' sum";
}

TEST_F(Wheel, ASpinIsPaidByTheFreeSpinThenTheVipSpinThenAVideo) {
    // Each item is a type and a count. The weights are equal, so draw 0 gives one Hammer and draw
    // 1 gives two Magnets and one NextDice.
    Tables().LoadData(R"([{"id": 1, "items": [[2, 1]], "probability": 1},
                          {"id": 2, "items": [[3, 2], [5, 1]], "probability": 1}])");
    VipRewardLogic::Instance().DispatchItems();  // one VIP spin
    const int hammers = Stock(EPropType::Hammer), magnets = Stock(EPropType::Magnet),
              nexts = Stock(EPropType::NextDice);
    DailyBonusPanel* page = Open();
    EXPECT_TRUE(Shown(page, "Button_FreeSpin"));
    EXPECT_FALSE(Shown(page, "Button_VIPSpin"));
    EXPECT_FALSE(Shown(page, "Button_Stop"));

    // This spin is played step by step instead of through Spin, to look at the buttons while it
    // turns and at the reward page before it closes.
    random.PushInt(0);
    Click(page, "Button_FreeSpin");
    EXPECT_TRUE(Shown(page, "Button_Stop"));
    EXPECT_FALSE(Shown(page, "Button_FreeSpin"));
    UntilFullSpeed(page);
    Click(page, "Button_Stop");
    UntilStopped(page);
    EXPECT_EQ(UserDataManager::Instance().GetWheelRemainTimes(), 0);
    // The free spin is used first and leaves the VIP spin untouched.
    EXPECT_EQ(VipRewardLogic::Instance().GetVIPSpinCount(), 1);
    EXPECT_EQ(Stock(EPropType::Hammer), hammers + 1);
    UIPage* reward = Page("DailyBonusRewardPanel");
    ASSERT_TRUE(reward && reward->isShow);
    EXPECT_EQ(TextOf(reward, "Text_Info"), "A gift for you!");
    // The plus sign joins two rewards, so it stays hidden for a single one.
    EXPECT_FALSE(Active(reward, "Add"));
    Click(reward, "Button_Collect");
    EXPECT_TRUE(Shown(page, "Button_VIPSpin"))
        << "the buttons are laid out again when the reward page closes";

    Spin(page, "Button_VIPSpin", 1);
    EXPECT_EQ(VipRewardLogic::Instance().GetVIPSpinCount(), 0);
    EXPECT_EQ(Stock(EPropType::Magnet), magnets + 2);
    EXPECT_EQ(Stock(EPropType::NextDice), nexts + 1);
    EXPECT_TRUE(Shown(page, "Button_SpinAgain"));
    EXPECT_TRUE(Shown(page, "TextRv"));
    const std::string invitation = TextOf(page, "TextRv");
    // The invitation is one of two texts, and the test accepts either.
    EXPECT_TRUE(invitation == page->rvDesc[0] || invitation == page->rvDesc[1]) << invitation;

    for (int i = 0; i < 2; ++i) {
        random.PushInt(0);
        Click(page, "Button_SpinAgain");
        Frames(3);  // the video
        ASSERT_TRUE(page->isRolling);
        UntilFullSpeed(page);
        Click(page, "Button_Stop");
        UntilStopped(page);
        Click(Page("DailyBonusRewardPanel"), "Button_Close");
    }
    // One Hammer from the free spin and one from each of the two videos.
    EXPECT_EQ(Stock(EPropType::Hammer), hammers + 3) << "video spins are unlimited";
    EXPECT_EQ(UserDataManager::Instance().GetWheelRemainTimes(), 0);
    EXPECT_EQ(EventCount("clickrespin"), 2);
    // Two video spins send clickrespin twice but respin_user once; spinwheel counts the free, VIP
    // and video spins together.
    EXPECT_EQ(EventCount("respin_user"), 1);
    EXPECT_EQ(EventCount("spinwheel"), 4);

    AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Skip, 0.05);
    // The network was just replaced, so a video has to be loaded on the new one before the button
    // can play it.
    AdsManager::Instance().LoadRewardedAd();
    Frames(3);
    Click(page, "Button_SpinAgain");
    Frames(5);
    EXPECT_FALSE(page->isRolling) << "a video closed early spins nothing";
}

TEST_F(Wheel, AStopBeforeFullSpeedIsIgnoredAndAnAbandonedSpinCostsNothing) {
    const int undos = Stock(EPropType::Undo), hammers = Stock(EPropType::Hammer);
    DailyBonusPanel* page = Open();
    Click(page, "Button_FreeSpin");
    Frames(5);
    Click(page, "Button_Stop");
    EXPECT_FALSE(page->clickedStop) << "still speeding up";
    Click(page, "Button_Close");
    EXPECT_FALSE(page->isShow);
    EXPECT_TRUE(IsShown("LobbyPanel"));
    // Gives anything left of the closed spin time to act, so a late reward or a wheel still
    // turning would show up below.
    Frames(60);
    EXPECT_EQ(Roll(page)->rollState, UIDailyLuckyRoll::ERollState::None);
    EXPECT_EQ(Roll(page)->gameObject().transform().localEulerAngles().z, 0.0f);
    // The free spin is charged when a spin finishes, not at the click, so closing the page midway
    // keeps it.
    EXPECT_EQ(UserDataManager::Instance().GetWheelRemainTimes(), 1);
    EXPECT_EQ(Stock(EPropType::Undo), undos);
    EXPECT_EQ(Stock(EPropType::Hammer), hammers);
    EXPECT_EQ(OpenCount("DailyBonusRewardPanel"), 0);
    page = Open();
    EXPECT_TRUE(Shown(page, "Button_FreeSpin")) << "the free spin is still there";
}

// Group 1 has no stop button; the stop is asked for 2.5 s after the start and again until the
// wheel can take it, however long its speed-up lasts.
TEST_F(Wheel, GroupOneStopsByItselfEvenWhenFullSpeedComesLate) {
    UserDataManager::Instance().groupId = 1;
    DailyBonusPanel* page = Open();
    // Set after opening, because the roll belongs to the page. At one speed step a frame, 120
    // steps take 120 frames, so a frame lasts a tenth of a second.
    Roll(page)->MaxSpeed = 120.0f;  // twelve seconds of speed-up at these frames
    EXPECT_FALSE(Shown(page, "Button_Stop"));
    Click(page, "Button_FreeSpin");
    EXPECT_FALSE(Shown(page, "Button_Stop"));
    // Thirty frames are 3 s, just past the first request at 2.5 s and far short of the twelve
    // seconds to full speed.
    Frames(30);
    EXPECT_FALSE(page->clickedStop) << "asked at 2.5 s, refused below full speed";
    for (int i = 0; i < 300 && !page->clickedStop; ++i) Frames(1);
    EXPECT_TRUE(page->clickedStop);
    UntilStopped(page);
    EXPECT_EQ(UserDataManager::Instance().GetWheelRemainTimes(), 0);
    EXPECT_TRUE(IsShown("DailyBonusRewardPanel"));
}

TEST_F(Wheel, ATableThatCannotMakeAWheelIsReportedAndThePageDoesNotOpen) {
    struct Case {
        const char* rows;
        const char* error;
    };
    // Three ways a table cannot be drawn: no rows, a row with three rewards, and weights that add
    // up to 0.
    for (Case c :
         {Case{"[]", "DailyBonusPanel: the daily-bonus table has no rows, so the wheel has no sectors"},
          Case{R"([{"id": 4, "items": [[1, 1], [2, 1], [3, 1]], "probability": 1}])",
               "DailyBonusPanel: daily-bonus row 4 has 3 rewards, a sector shows one or two"},
          Case{R"([{"id": 5, "items": [[1, 1]], "probability": 0}])",
               "DailyBonusPanel: the daily-bonus rows have no weight to draw by"}}) {
        Tables().LoadData(c.rows);
        // Calls the page manager directly, because the fixture's Open expects the page to show and
        // would fail here.
        UIPage* page = pages().OpenPage("DailyBonusPanel");
        EXPECT_FALSE(page && page->isShow) << c.rows;
        EXPECT_GE(log.Count(engine::LogLevel::Error, c.error), 1) << c.rows;
    }
}

TEST_F(Wheel, TheRewardPageShowsTwoItemsWithThePlus) {
    DailyBounsRewardPanelData data;
    data.items = {{EPropType::Magnet, 2}, {EPropType::NextDice, 1}};
    int closed = 0;
    // The callback captures a local by reference; the page is closed before this test returns.
    data.CloseCallback = [&closed] { ++closed; };
    UIPage* reward = HomeFixture::Open("DailyBonusRewardPanel", data);
    EXPECT_EQ(TextOf(reward, "Text_Info"), "A gift pack for you!");
    EXPECT_TRUE(Active(reward, "Add"));
    EXPECT_EQ(Control<engine::Image>(reward, "Image_Item2")->sprite()->name(),
              SpriteGetter::GetItemIcon(EPropType::NextDice)->name());
    Click(reward, "Button_Close");
    // A second close of a page that is already closed must not run the callback again.
    pages().ClosePage("DailyBonusRewardPanel");
    EXPECT_EQ(closed, 1) << "told once";
}

}  // namespace
}  // namespace quell
