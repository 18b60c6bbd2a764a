#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/ItemsManager.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameScene.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

using S = EMachineState;

// A main-mode round of the whole game, driven frame by frame: boards are laid out directly and
// pieces dropped through the controller, as the hand does at the end of a drag.
class MainRoundTest : public testing::AppFixture {
protected:
    MainRoundTest() {
        MonoSingletonCreator::ResetApplicationQuit();
        engine::Screen::Set(1080, 1920);
        // What the engine runtime adds to a real run: tweens and layouts.
        tweens = std::make_unique<engine::TweenEngine>();
        tweens->AttachTo(*app);
        engine::LayoutRebuilder::AttachTo(*app);
        BuildGameScene(*app);
        Frames(6);
        // The privacy notice of a first launch would cover the board.
        UIPageManager::Instance().ClosePage("PrivacyPanel");
        UserDataManager::Instance().SetHasGuide(false);
        PlayLogic::Instance().StartGameMain();
        EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 60));
        startSeconds = FramesTaken() * kFrame;
    }
    ~MainRoundTest() override {
        scene().BroadcastQuit();
        // The scene goes before the tween engine that animates its objects.
        app.reset();
    }

    GameControllerNormal* controller() const {
        return dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    }
    MachineFsmController* machine() const { return controller()->FsmController(); }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (frames_ = 1; frames_ <= maxFrames; ++frames_) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    // Rows from 0, one character per column: a digit is a die, "." an empty slot.
    void Lay(const std::vector<std::string>& rows) {
        GameControllerNormal::IntGrid grid;
        for (const std::string& row : rows) {
            std::vector<int> cells;
            for (char c : row) cells.push_back(c == '.' ? 0 : c - '0');
            grid.push_back(cells);
        }
        controller()->ClearAll();
        controller()->ResetByArray(grid, nullptr);
    }

    // Drops a single die as a player would and lets the merges run until the machine settles;
    // gives the seconds from the switch to Combine until the machine waits again.
    double Drop(int row, int col, int number) {
        double seconds = 0.0;
        DropInto(row, col, number, seconds);
        return seconds;
    }
    void DropInto(int row, int col, int number, double& seconds) {
        GameControllerNormal* round = controller();
        round->DeleteHandDices();
        DiceItem* dice = round->CreateInDice(number);
        ASSERT_NE(dice, nullptr);
        round->HandleDiceOn({round->Graphic()->GetSlotItem(row, col)}, {dice});
        ASSERT_TRUE(RunUntil([&] { return !machine()->IsReady(); }, 10));
        int frames = 0;
        RunUntil(
            [&] {
                ++frames;
                return machine()->IsReady() || machine()->CurrentStateType() == S::GameOver;
            },
            100);
        seconds = frames * kFrame;
    }

    // The board takes touches only while its ray mask is down.
    bool MaskUp() const {
        const auto& mask = controller()->MachinePanel()->view->RayMask;
        return mask && mask->activeSelf();
    }

    int At(int row, int col) const { return controller()->Graphic()->GetSlotItem(row, col)->number; }
    int Score() const { return AchievementManager::Instance().currentScore; }

    // A new main round from the lobby; fresh unless a saved round is left to resume.
    void StartRound(bool fresh) {
        if (fresh) controller()->Recorder()->ClearRecordDatas();
        PlayLogic::Instance().StartGameMain();
        ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 60));
    }

    std::unique_ptr<engine::TweenEngine> tweens;

    // Of the last RunUntil.
    int FramesTaken() const { return frames_; }

    // From the round start until the first piece waits in the hand.
    double startSeconds = 0.0;

private:
    int frames_ = 0;
};

TEST_F(MainRoundTest, AFreshRoundIsCountedAndARestoredOneResumesItsHand) {
    EXPECT_GT(controller()->animParams.ScoreFlyParam.Duration, 0.0f);  // the shipped asset loaded
    EXPECT_GE(startSeconds, 2.5);
    const int played = DotManager::Instance().TotalMainPlayCount();
    const std::vector<int> hand = controller()->Recorder()->randomNumbers;
    const std::vector<int> next = controller()->Recorder()->nextRandomNumbers;
    ASSERT_FALSE(hand.empty());

    // A new round start finds the round saved at its last Ready and puts it back.
    PlayLogic::Instance().StartGameMain();
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 60));
    EXPECT_LT(FramesTaken() * kFrame, 1.0);
    EXPECT_EQ(DotManager::Instance().TotalMainPlayCount(), played);
    EXPECT_EQ(controller()->Recorder()->randomNumbers, hand);
    EXPECT_EQ(controller()->Recorder()->nextRandomNumbers, next);
}

TEST_F(MainRoundTest, OneMergeCreditsThePlacementAndTheMergeScore) {
    Lay({"22...", ".....", ".....", ".....", "....."});
    const int before = Score();
    Drop(0, 2, 2);
    EXPECT_TRUE(machine()->IsReady());
    // The placed 2, then three 2s: (4 x 3 - 5) x 2.
    EXPECT_EQ(Score() - before, 2 + 14);
    EXPECT_EQ(At(0, 2), 3);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(At(0, 1), 0);
}

TEST_F(MainRoundTest, ChainedMergesOfOnePlacementCreditEachRunningTotal) {
    // The 2s merge into a 3 on the dropped slot, which then merges with the two 3s below it.
    Lay({"22...", "..3..", "..3..", ".....", "....."});
    const int before = Score();
    Drop(0, 2, 2);
    EXPECT_TRUE(machine()->IsReady());
    // Running totals 14 and 14 + 7 x 3 + 4 x 5 = 55, both credited, plus the placed 2.
    EXPECT_EQ(Score() - before, 2 + 14 + 55);
    EXPECT_EQ(At(0, 2), 4);
    EXPECT_EQ(At(1, 2), 0);
    EXPECT_EQ(At(2, 2), 0);
}

// One bonus at most per merge, and a gem anywhere in the group wins over a merge into a 6. The
// bonus flight keeps the merge tree busy for about a second longer; the board page adds its
// points when the flight lands.
TEST_F(MainRoundTest, AMergeGetsAtMostOneBonusAndWaitsForItsFlight) {
    struct Case {
        const char* name;
        std::string row;
        int number;
        bool frozenFirst;
        const char* tree;
        int score;
    };
    const Case cases[] = {
        {"no bonus", "22...", 2, false, "DiceCombine,ScoreFly", 2 + 14},
        {"full", "66...", 6, false, "DiceCombine,ScoreFly,FullScoreFly", 6 + 42 + 100},
        {"gem before full", "66...", 6, true, "DiceCombine,ScoreFly,GemScoreFly", 6 + 42 + 300},
        {"gem", "22...", 2, true, "DiceCombine,ScoreFly,GemScoreFly", 2 + 14 + 300},
    };
    double plain = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay({c.row, ".....", ".....", ".....", "....."});
        if (c.frozenFirst) controller()->Graphic()->GetDiceItem(0, 0)->isFrozen = true;
        log.lines.clear();
        AchievementManager::Instance().ResetScore();  // no score target on the way
        const int before = Score();
        const double seconds = Drop(0, 2, c.number);
        EXPECT_TRUE(machine()->IsReady());
        EXPECT_EQ(log.Count(std::string("Starting MASTER job: DiceCombineMaster DEP=> ") + c.tree), 1);
        Frames(10);  // the last flight lands
        EXPECT_EQ(Score() - before, c.score);
        if (c.tree == std::string("DiceCombine,ScoreFly")) {
            plain = seconds;
        } else {
            EXPECT_NEAR(seconds - plain, 1.05, 0.25);
        }
    }
}

TEST_F(MainRoundTest, AMergeThatFreesTheLastSlotKeepsTheRoundGoing) {
    Lay({"12121", "34343", "12125", "34345", "1212."});
    Drop(4, 4, 5);
    EXPECT_TRUE(machine()->IsReady());
    EXPECT_EQ(At(4, 4), 6);
    EXPECT_EQ(At(3, 4), 0);
    EXPECT_EQ(At(2, 4), 0);
}

TEST_F(MainRoundTest, TheBoardTakesTouchesFromTheRequestOfReadyUntilTheNextRequest) {
    EXPECT_FALSE(MaskUp());
    machine()->SwitchState(S::Combine);
    EXPECT_TRUE(MaskUp());  // at the request, before the switch
    EXPECT_TRUE(machine()->IsReady());
    machine()->SwitchState(S::Ready);
    EXPECT_FALSE(MaskUp());
    Frames(1);
    EXPECT_TRUE(machine()->IsReady());
}

TEST_F(MainRoundTest, FillingTheLastSlotWithoutAMergeEndsTheRound) {
    Lay({"12121", "34343", "12121", "34343", "1212."});
    Drop(4, 4, 5);
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
    // Revivals are left, so the revival page is offered.
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("RevivalPanel"));
}

TEST_F(MainRoundTest, WithoutRevivalsTheRoundGreysOutAndOffersTheGameOverPage) {
    controller()->Recorder()->revivalCount = 0;
    controller()->Recorder()->ExtraRevivalCount = 0;
    Lay({"12121", "34343", "12121", "34343", "1212."});
    Drop(4, 4, 5);
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
    EXPECT_FALSE(UIPageManager::Instance().IsOpen("RevivalPanel"));
    Frames(24);
    EXPECT_FALSE(UIPageManager::Instance().IsOpen("GameOverPanel"));
    Frames(2);
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("GameOverPanel"));
}

// Home on the settings page during the grey-out leaves the round: its game-over page must not open
// over the lobby afterwards.
TEST_F(MainRoundTest, LeavingForTheLobbyDuringTheGreyOutKeepsTheGameOverPageClosed) {
    controller()->Recorder()->revivalCount = 0;
    controller()->Recorder()->ExtraRevivalCount = 0;
    Lay({"12121", "34343", "12121", "34343", "1212."});
    Drop(4, 4, 5);
    ASSERT_EQ(machine()->CurrentStateType(), S::GameOver);
    Frames(10);
    UIPage* settings = UIPageManager::Instance().OpenPage("SettingPanel");
    ASSERT_NE(settings, nullptr);
    auto* home = settings->uiMono->GetValueByKey<engine::Button>("Button_Home");
    ASSERT_NE(home, nullptr);
    home->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(UIPageManager::Instance().IsPageShow("LobbyPanel"));
    EXPECT_FALSE(UIPageManager::Instance().IsPageShow("GameOverPanel"));
}

TEST_F(MainRoundTest, TheGuideRoundDealsAOneWithAOneAndATwoNextAndCountsNoRound) {
    UserDataManager::Instance().SetHasGuide(true);
    StartRound(false);
    EXPECT_TRUE(controller()->InGuide());
    EXPECT_EQ(controller()->Recorder()->randomNumbers, std::vector<int>{1});
    EXPECT_EQ(controller()->Recorder()->nextRandomNumbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(DotManager::Instance().TotalMainPlayCount(), 0);
    EXPECT_EQ(UserDataManager::Instance().TodayPlayCount(), 0);
}

TEST_F(MainRoundTest, AnUndoKeepsTheRestoredHandAndNextPiece) {
    GameRecorder& recorder = *controller()->Recorder();
    controller()->DeleteHandDices();
    recorder.randomNumbers = {3};
    recorder.nextRandomNumbers = {4, 1};
    controller()->OnUndoFinish();
    ASSERT_TRUE(RunUntil([&] { return !machine()->IsReady(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 20));
    EXPECT_EQ(recorder.randomNumbers, std::vector<int>{3});
    EXPECT_EQ(recorder.nextRandomNumbers, (std::vector<int>{4, 1}));
    EXPECT_EQ(controller()->GetHandDicesNumbers(), std::vector<int>{3});
}

// The guide's end asks for Prepare again right after the combine state did.
TEST_F(MainRoundTest, PrepareRequestedAgainWhileItsDiceFlyInDealsOnce) {
    controller()->DeleteHandDices();
    machine()->SwitchState(S::Prepare);
    Frames(1);
    ASSERT_EQ(machine()->CurrentStateType(), S::Prepare);
    machine()->SwitchState(S::Prepare);
    log.lines.clear();
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 20));
    EXPECT_EQ(log.Count("Starting job: DiceFlyin DEP=> None"), 0);  // only the first deal's
    EXPECT_EQ(controller()->GetHandDicesNumbers(), controller()->Recorder()->randomNumbers);
}

TEST_F(MainRoundTest, APairThatNoLongerFitsIsNotDealt) {
    // After the drop the only empty slot is (2, 2): no room for a pair.
    Lay({"12121", "34343", "12.21", "34343", "1212."});
    controller()->Recorder()->nextRandomNumbers = {2, 3};
    Drop(4, 4, 5);
    ASSERT_TRUE(machine()->IsReady());
    EXPECT_EQ(controller()->Recorder()->randomNumbers.size(), 1u);
    EXPECT_EQ(controller()->GetHandDicesCount(), 1);
}

TEST_F(MainRoundTest, ABoosterIsOfferedAtMostEveryOtherFreshRound) {
    for (int i = 0; i < 16; ++i) ChallengeManager::Instance().RecordItemUsed(EPropType::Undo, 1);
    ItemsManager::Instance().SetProp(EPropType::Hammer, 0);
    UserDataManager& user = UserDataManager::Instance();
    user.SetTodayNewGameRvPopCount(0);
    user.SetNewGameRvPopCd(0);

    StartRound(true);
    EXPECT_EQ(user.TodayNewGameRvPopCount(), 1);
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("GetPropPanel"));
    StartRound(false);  // a resumed round offers nothing
    StartRound(true);   // the first fresh round after the offer waits
    EXPECT_EQ(user.TodayNewGameRvPopCount(), 1);
    StartRound(true);
    EXPECT_EQ(user.TodayNewGameRvPopCount(), 2);
    StartRound(true);
    StartRound(true);  // no more than two offers a day
    EXPECT_EQ(user.TodayNewGameRvPopCount(), 2);
}

TEST_F(MainRoundTest, TheNewRecordPageIsShownOnceARound) {
    ChallengeManager::Instance().RecordHighestScore(900);
    GameRecorder& recorder = *controller()->Recorder();
    recorder.RecordBroke = true;
    Lay({"22...", ".....", ".....", ".....", "....."});
    const double first = Drop(0, 2, 2);
    EXPECT_TRUE(recorder.ShowRecordBroken);
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("NewRecordPanel"));
    Lay({"22...", ".....", ".....", ".....", "....."});
    const double second = Drop(0, 2, 2);
    EXPECT_NEAR(first - second, 2.5, 0.25);
}

TEST_F(MainRoundTest, AReachedTargetIsShownAndTheRoundGoesOn) {
    Lay({"22...", ".....", ".....", ".....", "....."});
    AchievementManager::Instance().nextScore = Score() + 5;
    // Two seconds on the achieved page, two on the next target.
    EXPECT_GE(Drop(0, 2, 2), 4.0);
    EXPECT_TRUE(machine()->IsReady());
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("AchievedScorePanel"));
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("NextScorePanel"));
    EXPECT_GT(AchievementManager::Instance().nextScore, Score());
}

TEST_F(MainRoundTest, AFullBoardEndsTheRoundEvenWhenATargetWasReached) {
    Lay({"12121", "34343", "12121", "34343", "1212."});
    AchievementManager::Instance().nextScore = Score() + 1;
    Drop(4, 4, 5);
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
}

TEST_F(MainRoundTest, TheHammerIsHintedAtTheThirdReadyInARowOnANearlyFullBoard) {
    int hints = 0;
    const EventHandler<> onHint([&hints] { ++hints; });
    EventManager::AddEventListener("HAMMER_HINT", onHint);
    Lay({"12121", "34343", "12121", "3....", "....."});  // nine empty slots
    Drop(3, 1, 4);
    Drop(3, 2, 3);
    EXPECT_EQ(hints, 0);
    Drop(3, 3, 4);
    EXPECT_EQ(hints, 1);
    EventManager::RemoveEventListener("HAMMER_HINT", onHint);
}

// The round waits on the extra-revival notice, not on the next-target notice that closes in the
// same frame as the notice opens: it leaves at the first page close after the notice opened.
TEST_F(MainRoundTest, AnExtraRevivalNoticeHoldsTheRoundUntilItCloses) {
    GameRecorder& recorder = *controller()->Recorder();
    recorder.revivalCount = 1;  // one revival used
    AchievementManager& achievements = AchievementManager::Instance();
    Lay({"22...", ".....", ".....", ".....", "....."});
    achievements.currentScore = 2995;
    achievements.nextScore = 3000;
    achievements.rewardTargetScore = 1000000;
    const int extraBefore = recorder.ExtraRevivalCount;
    DiceItem* dice = controller()->CreateInDice(2);
    controller()->DeleteHandDices();
    controller()->HandleDiceOn({controller()->Graphic()->GetSlotItem(0, 2)}, {dice});
    ASSERT_TRUE(RunUntil([&] { return machine()->CurrentStateType() == S::ReachShow; }, 60));
    EXPECT_EQ(recorder.ExtraRevivalCount, extraBefore + 1);
    ASSERT_TRUE(RunUntil([&] { return UIPageManager::Instance().IsPageShow("ExtraRevivePanel"); }, 60));
    // The next-target notice closes now; the round must still wait for the extra-revival notice.
    Frames(5);
    EXPECT_FALSE(UIPageManager::Instance().IsPageShow("NextScorePanel"));
    EXPECT_EQ(machine()->CurrentStateType(), S::ReachShow);
    ASSERT_TRUE(RunUntil([&] { return !UIPageManager::Instance().IsPageShow("ExtraRevivePanel"); }, 40));
    EXPECT_GE(FramesTaken(), 25) << "the notice lives 3.5 s";
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 60));
}

// A merge that reaches a reward milestone: the score banner, the reward box's flight, the gift
// box opened and collected, the next target, and the round deals again.
TEST_F(MainRoundTest, AReachedRewardMilestoneRunsThroughTheGiftBox) {
    AchievementManager& achievements = AchievementManager::Instance();
    Lay({"22...", ".....", ".....", ".....", "....."});
    achievements.currentScore = achievements.rewardTargetScore - 5;
    achievements.RefreshScoreState(true);
    achievements.nextScore = achievements.currentScore + 5;
    const int boosters = ItemsManager::Instance().GetCount(EPropType::Undo) +
                         ItemsManager::Instance().GetCount(EPropType::Hammer) +
                         ItemsManager::Instance().GetCount(EPropType::Magnet);
    DiceItem* dice = controller()->CreateInDice(2);
    controller()->DeleteHandDices();
    controller()->HandleDiceOn({controller()->Graphic()->GetSlotItem(0, 2)}, {dice});
    UIPageManager& pages = UIPageManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return pages.IsPageShow("AchievedScorePanel"); }, 60));
    ASSERT_TRUE(RunUntil([&] { return pages.IsPageShow("CongratsPanel"); }, 120));
    UIPage* box = pages.GetUIPage<UIPage>("CongratsPanel");
    auto button = [box](const char* key) { return box->uiMono->GetValueByKey<engine::Button>(key); };
    ASSERT_TRUE(RunUntil([&] { return button("BtnGift")->gameObject().activeSelf(); }, 30));
    button("BtnGift")->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return button("Button_Collect")->gameObject().activeSelf(); }, 120));
    button("Button_Collect")->onClick.Invoke();
    EXPECT_TRUE(pages.IsPageShow("NextScorePanel"));
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Undo) +
                  ItemsManager::Instance().GetCount(EPropType::Hammer) +
                  ItemsManager::Instance().GetCount(EPropType::Magnet),
              boosters + 1);
    EXPECT_EQ(machine()->CurrentStateType(), S::ReachShow);
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 60));
}

// 3000 grants an extra revival once a revival was used; 7500 grants one when none was granted
// before and a revival was used, or when no revival of any kind is left.
TEST_F(MainRoundTest, ScoreTargetsGrantExtraRevivalsByTheRevivalsLeft) {
    struct Case {
        int target;
        int left;
        int extra;
        bool acquired;
        bool grants;
    };
    const Case cases[] = {
        {3000, 2, 0, false, false}, {3000, 1, 0, false, true},  {7500, 2, 0, false, false},
        {7500, 1, 0, false, true},  {7500, 0, 0, true, true},   {7500, 1, 0, true, false},
        {7500, 0, 1, true, false},  {1500, 0, 0, false, false},
    };
    auto* reach = dynamic_cast<MachineStateMainGameReachShow*>(machine()->GetState(S::ReachShow));
    ASSERT_NE(reach, nullptr);
    GameRecorder& recorder = *controller()->Recorder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        reach->achieveScore = c.target;
        recorder.revivalCount = c.left;
        recorder.ExtraRevivalCount = c.extra;
        recorder.AcquiredExtraRevivalCount = c.acquired;
        EXPECT_EQ(reach->HasExtraRevivalCount(), c.grants) << c.left << " left, " << c.extra << " extra";
    }
}

}  // namespace
}  // namespace quell
