#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/MonoSingletonCreator.h"
#include "data/types/AchievementType.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerChain.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/controllers/GameControllerShape.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/machine/MachineFsmController.h"
#include "game/props/PropDiamondItem.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/GameScene.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

using S = EMachineState;

// Challenge rounds of the whole game, started as the challenges page starts them and driven frame
// by frame: boards are laid out directly and dice dropped through the controller, as the hand does
// at the end of a drag.
class ChallengeRoundTest : public testing::AppFixture {
protected:
    ChallengeRoundTest() {
        MonoSingletonCreator::ResetApplicationQuit();
        engine::Screen::Set(1080, 1920);
        tweens = std::make_unique<engine::TweenEngine>();
        tweens->AttachTo(*app);
        engine::LayoutRebuilder::AttachTo(*app);
        BuildGameScene(*app);
        Frames(6);
        UIPageManager::Instance().ClosePage("PrivacyPanel");
        UserDataManager::Instance().SetHasGuide(false);
        UserDataManager::Instance().SetIsFiretPlayChain(false);
    }
    ~ChallengeRoundTest() override {
        scene().BroadcastQuit();
        app.reset();
    }

    GameControllerNormal* controller() const {
        return dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    }
    MachineFsmController* machine() const { return controller()->FsmController(); }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    // Starts the day's challenge at the pool position and waits for its first piece.
    void Start(int position) {
        DailyChallengeManager& daily = DailyChallengeManager::Instance();
        if (position >= 4 && position <= 6) daily.NowOverMaxIndex = position;
        daily.PlayGame(position);
        ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 80));
    }

    // Rows from 0: a digit is a die, "." an empty slot; "c" after a digit chains it.
    void Lay(const std::vector<std::string>& rows) {
        GameControllerNormal::IntGrid grid;
        GameControllerNormal::SealGrid seals;
        for (const std::string& row : rows) {
            std::vector<int> cells;
            std::vector<SealType> rowSeals;
            for (char c : row) {
                if (c == 'c') {
                    rowSeals.back() = SealType::ChainSeal;
                    continue;
                }
                cells.push_back(c == '.' ? 0 : c - '0');
                rowSeals.push_back(SealType::None);
            }
            grid.push_back(cells);
            seals.push_back(rowSeals);
        }
        controller()->ClearAll();
        controller()->ResetByArray(grid, &seals);
    }

    // Drops a die and waits until the round waits again or has ended; gives the state then.
    S Drop(int row, int col, int number) {
        GameControllerNormal* round = controller();
        DiceItem* dice = round->CreateInDice(number);
        round->HandleDiceOn({round->Graphic()->GetSlotItem(row, col)}, {dice});
        RunUntil([&] { return !machine()->IsReady(); }, 10);
        RunUntil(
            [&] {
                const S state = machine()->CurrentStateType();
                return !machine()->HasTargetState() &&
                       (machine()->IsReady() || state == S::GameOver || state == S::GameWin);
            },
            200);
        return machine()->CurrentStateType();
    }

    // Fills every slot of the board (a shaped board has holes) with 1s and 2s that never match, but
    // the last; gives the slot left empty.
    struct Empty {
        int row = -1, col = -1;
    };
    Empty LayAllButOne() {
        std::vector<std::string> rows(5, std::string(5, '.'));
        Empty last;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (!controller()->Graphic()->GetSlotItem(r, c)) continue;
                rows[r][c] = (r + c) % 2 == 0 ? '1' : '2';
                last = {r, c};
            }
        }
        rows[last.row][last.col] = '.';
        Lay(rows);
        return last;
    }

    static int PlayedCount() {
        const auto data =
            AchievementSystemManager::Instance().GetAchievementData(AchievementType::MiniGamePlayed);
        return data ? data->Count : 0;
    }

    std::unique_ptr<engine::TweenEngine> tweens;
};

// One placement that both ends the board's room and meets the goal: every mode but over-max
// checks the full board first.
TEST_F(ChallengeRoundTest, EachModeJudgesItsPlacementInItsOwnOrder) {
    struct Case {
        const char* name;
        int position;
        std::vector<std::string> board;
        int row, col, number;
        S expected;
    };
    // A board with one empty cell whose neighbours never match the dropped die.
    const std::vector<std::string> full = {"12121", "21212", "12121", "21212", "1212."};
    const std::vector<std::string> roomy = {"12...", ".....", ".....", ".....", "....."};
    const Case cases[] = {
        {"crowded: the target score on a full board loses", 1, full, 4, 4, 3, S::GameOver},
        {"crowded: the target score with room wins", 1, roomy, 4, 4, 3, S::GameWin},
        {"time limit: the target score with room wins", 0, roomy, 4, 4, 3, S::GameWin},
        {"chain: no seal left but a full board loses", 7, full, 4, 4, 3, S::GameOver},
        {"chain: no seal left with room wins", 7, roomy, 4, 4, 3, S::GameWin},
        {"chain: a sealed die left goes on",
         7,
         {"1c2...", ".....", ".....", ".....", "....."},
         4,
         4,
         3,
         S::Ready},
        {"over-max: three 6s make the 7 and win",
         4,
         {"66...", ".....", ".....", ".....", "....."},
         0,
         2,
         6,
         S::GameWin},
        {"over-max: a smaller merge goes on",
         4,
         {"55...", ".....", ".....", ".....", "....."},
         0,
         2,
         5,
         S::Ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameControllerCrowded::LIMIT_SCORES = 1;
        GameControllerTimeLimit::LIMIT_SCORES = 1;
        Start(c.position);
        Lay(c.board);
        EXPECT_EQ(Drop(c.row, c.col, c.number), c.expected);
        RunUntil([] { return false; }, 60);
    }
}

TEST_F(ChallengeRoundTest, AWonChallengeCountsAStarAndItsBannerLeadsToTheChallenges) {
    GameControllerCrowded::LIMIT_SCORES = 1;
    const int stars = DailyChallengeManager::Instance().GetStarCount();
    Start(1);
    Lay({"12...", ".....", ".....", ".....", "....."});
    ASSERT_EQ(Drop(4, 4, 3), S::GameWin);
    EXPECT_EQ(DailyChallengeManager::Instance().GetStarCount(), stars + 1);
    EXPECT_TRUE(DailyChallengeManager::Instance().GetDailyData(1)->success);
    EXPECT_TRUE(UIPageManager::Instance().IsPageShow("DailyChallengeWinPanel"));
    ASSERT_TRUE(RunUntil([] { return UIPageManager::Instance().IsPageShow("ChallengesPanel"); }, 60));
    EXPECT_FALSE(UIPageManager::Instance().IsPageShow("DailyChallengeWinPanel"));
}

TEST_F(ChallengeRoundTest, ATimeOutEndsTheRoundOnceAndADropAfterItIsRefused) {
    GameControllerTimeLimit::LIMIT_SCORES = 100000;
    Start(0);
    auto* round = dynamic_cast<GameControllerTimeLimit*>(controller());
    ASSERT_NE(round, nullptr);
    // The clock runs once the goal notice has closed.
    ASSERT_TRUE(RunUntil([&] { return round->isStart; }, 40));
    Lay({"22...", ".....", ".....", ".....", "....."});
    // A drop taken just before the time runs out still merges; the round ends when it is done.
    DiceItem* late = round->CreateInDice(2);
    round->HandleDiceOn({round->Graphic()->GetSlotItem(0, 2)}, {late});
    round->elapseTime = GameControllerTimeLimit::LIMIT_SECONDS;
    int gameOvers = 0;
    S last = machine()->CurrentStateType();
    RunUntil(
        [&] {
            const S now = machine()->CurrentStateType();
            if (now != last && now == S::GameOver) ++gameOvers;
            last = now;
            return false;
        },
        80);
    EXPECT_EQ(round->Graphic()->GetSlotItem(0, 2)->number, 3);
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
    EXPECT_EQ(gameOvers, 1);
    // A drop that arrives now is refused and changes nothing.
    const int placed = round->Recorder()->diceStep;
    DiceItem* after = round->CreateInDice(1);
    round->HandleDiceOn({round->Graphic()->GetSlotItem(4, 4)}, {after});
    Frames(10);
    EXPECT_EQ(round->Recorder()->diceStep, placed);
    EXPECT_EQ(machine()->CurrentStateType(), S::GameOver);
}

TEST_F(ChallengeRoundTest, TheDiamondGaugeStaysEmptyInTheCollectAndChainModesOnly) {
    struct Case {
        int position;
        bool fills;
    };
    for (const Case c : {Case{1, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE(c.position);
        GameControllerCrowded::LIMIT_SCORES = 100000;
        Start(c.position);
        Lay({"22...", ".....", ".....", ".....", "....."});
        Drop(0, 2, 2);
        Frames(10);
        PropDiamondItem* diamond = controller()->MachinePanel()->DiamondItem();
        ASSERT_NE(diamond, nullptr);
        EXPECT_EQ(diamond->slider->fillAmount() > 0.0f, c.fills);
    }
}

TEST_F(ChallengeRoundTest, AHammerDropInTheChainModeChecksTheBoardOnlyFromReady) {
    Start(7);
    auto* chain = dynamic_cast<GameControllerChain*>(controller());
    ASSERT_NE(chain, nullptr);
    Lay({"12...", ".....", ".....", ".....", "....."});
    chain->OnHammerDropSettled();
    Frames(1);
    // No seal is left, so the check wins the round.
    ASSERT_TRUE(RunUntil([&] { return machine()->CurrentStateType() == S::GameWin; }, 20));

    Start(7);
    Lay({"22.1c.", ".....", ".....", ".....", "....."});
    DiceItem* dice = controller()->CreateInDice(2);
    controller()->HandleDiceOn({controller()->Graphic()->GetSlotItem(0, 2)}, {dice});
    RunUntil([&] { return !machine()->IsReady(); }, 10);
    // The drop is merging: a settled hammer now asks for nothing.
    ASSERT_EQ(machine()->CurrentStateType(), S::Combine);
    chain->OnHammerDropSettled();
    EXPECT_FALSE(machine()->HasTargetState());
    // The merge runs to its end before the round goes.
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 100));
}

TEST_F(ChallengeRoundTest, TheCrowdedGeneratorRepeatsABoardValueFirstAndReportsItsShape) {
    Start(1);
    auto* crowded = dynamic_cast<GameControllerCrowded*>(controller());
    ASSERT_NE(crowded, nullptr);
    EXPECT_EQ(crowded->GetShapeType(), GameControllerCrowded::s_ShapeId);
    Lay({"4....", ".....", ".....", ".....", "....."});
    crowded->shouldGetAlreadyRamdomDice = true;
    EXPECT_EQ(crowded->GetRandomNumber(), 4);
    // A board with no dice (a resumed one can be) deals as the main game does.
    controller()->ClearAll();
    crowded->shouldGetAlreadyRamdomDice = true;
    EXPECT_EQ(crowded->GetRandomHandDices(), std::vector<int>{1});
}

TEST_F(ChallengeRoundTest, ACollectTargetComesWithAPairAtTheLatestTenPiecesAfterTheLast) {
    Start(3);
    auto* collect = dynamic_cast<GameControllerCollect*>(controller());
    ASSERT_NE(collect, nullptr);
    Lay({"12345", ".....", ".....", ".....", "....."});
    for (int i = 0; i < 300; ++i) {
        const int before = collect->_targetGeneratedRound;
        const std::vector<int> piece = collect->GetRandomHandDices();
        const bool target = std::count(piece.begin(), piece.end(), 99) > 0;
        if (piece.size() == 1) {
            EXPECT_FALSE(target);
        } else if (before >= 9) {
            ASSERT_TRUE(target) << "piece " << i;
        }
    }
}

TEST_F(ChallengeRoundTest, OnlyATargetAboveSevenStartsOnTheLayoutWithASeven) {
    for (int position : {4, 6}) {
        Start(position);
        auto* overMax = dynamic_cast<GameControllerOverMax*>(controller());
        ASSERT_NE(overMax, nullptr);
        bool sawSeven = false;
        for (int i = 0; i < 40; ++i) {
            controller()->ClearAll();
            overMax->ResetArray();
            sawSeven = sawSeven || overMax->PreMapIndex == 2;
        }
        EXPECT_EQ(sawSeven, position == 6);
    }
}

// Several fresh rounds, so that a drawn 5 cannot pass for the layout's.
TEST_F(ChallengeRoundTest, TheOverMaxLayoutWithAFiveFirstDealsASingleFiveFirst) {
    int seen = 0;
    for (int i = 0; i < 100 && seen < 4; ++i) {
        Start(4);
        auto* overMax = dynamic_cast<GameControllerOverMax*>(controller());
        ASSERT_NE(overMax, nullptr);
        if (overMax->PreMapIndex == 1) {
            EXPECT_EQ(overMax->Recorder()->randomNumbers, std::vector<int>{5});
            ++seen;
        }
        // Not resumed at the next start.
        overMax->Recorder()->ClearRecordDatas();
    }
    EXPECT_EQ(seen, 4);
}

TEST_F(ChallengeRoundTest, AFirstChainRoundStartsOnItsIntroductionLayoutWithFourSeals) {
    UserDataManager::Instance().SetIsFiretPlayChain(true);
    Start(7);
    auto* chain = dynamic_cast<GameControllerChain*>(controller());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetMapsChainsNum(), 4);
    EXPECT_EQ(DailyChallengeManager::Instance().ChainMaxNum, 4);
    ASSERT_TRUE(RunUntil([] { return UIPageManager::Instance().IsPageShow("ChainGuidePanel"); }, 10));
    UIPageManager::Instance().ClosePage("ChainGuidePanel");
    EXPECT_FALSE(UserDataManager::Instance().IsFiretPlayChain());
}

// A round left in the middle comes back at the next start of its challenge, in every mode but the
// time limit, which starts fresh.
TEST_F(ChallengeRoundTest, ARoundLeftInTheMiddleComesBackExceptInTheTimeLimit) {
    for (int position : {1, 2, 3, 4, 7, 0}) {
        SCOPED_TRACE(position);
        GameControllerCrowded::LIMIT_SCORES = 100000;
        GameControllerTimeLimit::LIMIT_SCORES = 100000;
        Start(position);
        // A chain round needs a seal left to go on.
        Lay({position == 7 ? "1c...." : "1....", ".....", "..2..", "...3.", "....."});
        ASSERT_EQ(Drop(0, 1, 4), S::Ready);
        const std::vector<DiceData> board = controller()->UsedDices();
        const int score = AchievementManager::Instance().currentScore;
        Start(position);
        if (position == 0) {
            EXPECT_NE(controller()->UsedDices(), board);
        } else {
            EXPECT_EQ(controller()->UsedDices(), board);
            EXPECT_EQ(AchievementManager::Instance().currentScore, score);
        }
    }
}

// A full board ends the challenges that offer a revival: with none left the round greys out and the
// game-over page follows once the grey-out is over; a given-up shape round counts no played game.
TEST_F(ChallengeRoundTest, AGivenUpChallengeOffersItsGameOverPageAfterTheGreyOut) {
    struct Case {
        const char* name;
        int position;
        int countsPlayed;
    };
    for (const Case c : {Case{"crowded", 1, 1}, Case{"shape", 2, 0}, Case{"over-max", 4, 1}}) {
        SCOPED_TRACE(c.name);
        GameControllerCrowded::LIMIT_SCORES = 100000;
        GameControllerShape::LIMIT_SCORES = 100000;
        Start(c.position);
        controller()->Recorder()->revivalCount = 0;
        const int played = PlayedCount();
        const Empty last = LayAllButOne();
        ASSERT_EQ(Drop(last.row, last.col, 3), S::GameOver);
        EXPECT_FALSE(UIPageManager::Instance().IsOpen("RevivalPanel"));
        EXPECT_EQ(PlayedCount(), played + c.countsPlayed);
        // One second plus 0.05 s per die on the board, in frames of 0.1 s.
        const int greyOut = 10 + (controller()->Graphic()->GetActiveCount() + 1) / 2;
        Frames(greyOut - 2);
        EXPECT_FALSE(UIPageManager::Instance().IsPageShow("LimitGameOverPanel"));
        Frames(4);
        EXPECT_TRUE(UIPageManager::Instance().IsPageShow("LimitGameOverPanel"));
        UIPageManager::Instance().ClosePage("LimitGameOverPanel");
        Frames(5);
    }
}

TEST_F(ChallengeRoundTest, AChallengeWithRevivalsLeftOffersARevivalFirst) {
    GameControllerCrowded::LIMIT_SCORES = 100000;
    Start(1);
    controller()->Recorder()->revivalCount = 1;
    Lay({"12121", "21212", "12121", "21212", "1212."});
    ASSERT_EQ(Drop(4, 4, 3), S::GameOver);
    EXPECT_TRUE(UIPageManager::Instance().IsOpen("RevivalPanel"));
}

// A round left for the lobby during its grey-out keeps its game-over page closed: the page would
// open over the lobby.
TEST_F(ChallengeRoundTest, LeavingForTheLobbyDuringTheGreyOutKeepsTheGameOverPageClosed) {
    for (int position : {1, 3}) {
        SCOPED_TRACE(position);
        GameControllerCrowded::LIMIT_SCORES = 100000;
        Start(position);
        controller()->Recorder()->revivalCount = 0;
        const Empty last = LayAllButOne();
        ASSERT_EQ(Drop(last.row, last.col, 3), S::GameOver);
        Frames(5);
        PlayLogic::Instance().RemoveToLobby();
        Frames(40);
        EXPECT_FALSE(UIPageManager::Instance().IsPageShow("LimitGameOverPanel"));
    }
}

}  // namespace
}  // namespace quell
