/*
 * Drives the main-game controller through whole moves on hand-laid boards and compares the board,
 * score, recorder and state machine afterwards. Random draws come from a script, so each expected
 * piece can be traced from the numbers given. Tests that place dice first step the machine to
 * Ready, since drops are refused in other states. Delayed effects are reached by running frames,
 * and a requested state is entered only by the controller's next update.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/user/UserDataManager.h"
#include "game/controllers/GuideData.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/MatchResult.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "tests/game/controllers/ControllerFixture.h"

namespace quell {
namespace {

using Rows = std::vector<std::string>;

const Rows kEmpty{"00000", "00000", "00000", "00000", "00000"};
// Every slot taken but two apart: no room for a pair.
const Rows kNoPairRoom{"12121", "21212", "10101", "21212", "12121"};

class GameControllerNormalTest : public testing::ControllerFixture {
protected:
    // The user data is a singleton that outlives a single test, so the group is set again before
    // each one.
    GameControllerNormalTest() { UserDataManager::Instance().groupId = 1; }
};

// The generator's single/pair rule, by group, on boards that allow a pair unless noted.
struct PieceCase {
    const char* name;
    int group;
    Rows board;
    int singlesBefore;
    // Handed out in order. In group 3 the first number is the roll between single and pair and the
    // rest are die values; in group 1 that roll comes from floats and these are values only.
    std::vector<int> ints;
    std::vector<float> floats;
    std::size_t expectedDice;
};

TEST_F(GameControllerNormalTest, TheGeneratorPicksSinglesAndPairsByGroup) {
    const Rows low{"10000", "00000", "00000", "00000", "00000"};
    const Rows three{"30000", "00000", "00000", "00000", "00000"};
    // Group 1 compares its float with 0.5. After three singles a roll of 0.0, which would mean a
    // single, still gives a pair. Group 3 rolls below 50 for a single; after three singles the
    // limit drops to 5, so 4 is a single and 5 a pair, and after four even 0 gives a pair. A board
    // without room overrides all of this.
    const std::vector<PieceCase> cases = {
        {"an empty board gives a single 1", 1, kEmpty, 0, {}, {0.9f}, 1},
        {"a board of 1s has no pair to give", 1, low, 0, {}, {0.9f}, 1},
        {"below one half a single", 1, three, 0, {1}, {0.49f}, 1},
        {"at one half a pair", 1, three, 0, {1, 2}, {0.5f}, 2},
        {"after three singles always a pair", 1, three, 3, {1, 2}, {0.0f}, 2},
        {"no room for a pair: a single", 1, kNoPairRoom, 3, {1}, {0.9f}, 1},
        {"group 3: 49 of 100 is a single", 3, three, 0, {49, 1}, {}, 1},
        {"group 3: 50 of 100 is a pair", 3, three, 0, {50, 1, 2}, {}, 2},
        {"group 3: after three singles only 0 to 4 are singles", 3, three, 3, {4, 1}, {}, 1},
        {"group 3: after three singles 5 is a pair", 3, three, 3, {5, 1, 2}, {}, 2},
        {"group 3: after four singles always a pair", 3, three, 4, {0, 1, 2}, {}, 2},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.board);
        UserDataManager::Instance().groupId = c.group;
        // The counter and the script are set after the board is laid, so laying it cannot disturb
        // them.
        controller->singleDiceCounter = c.singlesBefore;
        random = ScriptedRandom(c.ints, c.floats);
        const std::vector<int> piece = controller->GetRandomHandDices();
        ASSERT_EQ(piece.size(), c.expectedDice);
        // A single adds one and a pair starts the count again: three singles followed by a forced
        // pair give 0, while three and no room for a pair give 4.
        EXPECT_EQ(controller->singleDiceCounter, c.expectedDice == 1 ? c.singlesBefore + 1 : 0);
        if (piece.size() == 2) {
            EXPECT_NE(piece[0], piece[1]);
        }
    }
}

TEST_F(GameControllerNormalTest, NewValuesNeverPassTheHighestDieNorFive) {
    struct Case {
        Rows board;
        int top;  // the highest value a new die may have
    };
    for (const Case& c : {Case{{"60000", "00000", "00000", "00000", "00000"}, 5},
                          Case{{"30000", "00000", "00000", "00000", "00000"}, 3},
                          Case{{"20000", "00000", "00000", "00000", "00000"}, 2}}) {
        Lay(c.board);
        // The script offers 99, far above the range, so the draw comes out as the highest value
        // the request allows.
        random = ScriptedRandom({99});
        EXPECT_EQ(controller->GetRandomNumber(), c.top);
        ASSERT_FALSE(random.intRequests().empty());
        // The upper end of a request is exclusive. A highest die of 3 asks for (1, 4) and can give
        // 1 to 3; a highest die of 6 asks for (1, 6), which stops at 5.
        EXPECT_EQ(random.intRequests().back(), std::make_pair(1, c.top + 1));
    }
    // A pair redraws its second value until it differs from the first.
    Lay({"40000", "00000", "00000", "00000", "00000"});
    // The first 3 is the first die, the next two are thrown away as repeats, and the 1 is kept.
    random = ScriptedRandom({3, 3, 3, 1});
    EXPECT_EQ(controller->GetRandomNumbers(), (std::vector<int>{3, 1}));
    // A generator stuck on one value does not hold the frame: the next value up is taken.
    random = ScriptedRandom(std::vector<int>(200, 4));
    // The highest die is 4, so the value after 4 wraps round to 1.
    EXPECT_EQ(controller->GetRandomNumbers(), (std::vector<int>{4, 1}));
}

TEST_F(GameControllerNormalTest, AProposalIsTakenOnlyWhenItFitsTheBoard) {
    const Rows two{"20000", "00000", "00000", "00000", "00000"};
    const Rows three{"30000", "00000", "00000", "00000", "00000"};
    struct Case {
        const char* name;
        Rows board;
        MatchResult result;
        bool taken;
    };
    // The last list of each result holds the proposed values. The 2 and 3 pass under a highest 3
    // but not under a highest 2, and the 6 is refused even though the board already shows one.
    const std::vector<Case> cases = {
        {"a pair of 2 and 3 under a highest 3", three, MatchResult(2, {0, 0}, {1, 2}, {2, 3}), true},
        {"a pair of 2 and 3 under a highest 2", two, MatchResult(2, {0, 0}, {1, 2}, {2, 3}), false},
        {"a pair without room for it", kNoPairRoom, MatchResult(2, {0, 0}, {1, 2}, {1, 2}), false},
        {"a single fits a crowded board", kNoPairRoom, MatchResult(1, {2}, {1}, {2}), true},
        {"a value of 0", three, MatchResult(1, {0}, {1}, {0}), false},
        {"a 6 is never dealt",
         {"60000", "00000", "00000", "00000", "00000"},
         MatchResult(1, {0}, {1}, {6}),
         false},
        {"no values", three, MatchResult(1, {}, {}, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.board);
        const std::optional<std::vector<int>> taken = controller->TryRefreshHandDicesByMatchResult(c.result);
        EXPECT_EQ(taken.has_value(), c.taken);
        if (taken) {
            // The values must come back unchanged and in the same order. They are read only for a
            // proposal that was taken, since a result may carry none.
            EXPECT_EQ(*taken, *c.result.numbers);
        }
    }
    EXPECT_FALSE(controller->TryRefreshHandDicesByMatchResult(MatchResult::Empty()));
}

TEST_F(GameControllerNormalTest, APlacementCreditsItsDiceAndAsksForTheMergeCheckLater) {
    Lay(kEmpty);
    EnterState(EMachineState::Ready);
    const int before = AchievementManager::Instance().currentScore;
    DiceItem* three = FreeDice(3);
    DiceItem* four = FreeDice(4);
    // Slots and dice are matched by position in the lists: the 3 goes to row 2 and the 4 to row 3,
    // both in column 2.
    controller->HandleDiceOn({Slot(2, 2), Slot(3, 2)}, {three, four});

    // The score grows by the sum of the placed values, 3 + 4 = 7.
    EXPECT_EQ(AchievementManager::Instance().currentScore, before + 7);
    EXPECT_EQ(Board(), (Rows{"00000", "00000", "00300", "00400", "00000"}));
    // The check counter went up by one for each die, while the recorder below counts the whole
    // placement as one step.
    EXPECT_EQ(controller->MatchLogic()->CheckCounter(), 2);
    EXPECT_EQ(controller->Recorder()->diceStep, 1);
    EXPECT_EQ(controller->entered.back(), EMachineState::Ready);
    // The merge check is asked for with a delay: no state is requested after one frame, but after
    // three there is a request, which the update then carries out.
    Frames(1);
    EXPECT_FALSE(controller->FsmController()->HasTargetState());
    Frames(2);
    controller->OnUpdate(0.0f);
    EXPECT_EQ(controller->entered.back(), EMachineState::Combine);

    // A collect target adds nothing.
    EnterState(EMachineState::Ready);
    const int now = AchievementManager::Instance().currentScore;
    // The 99 is the collect target here, so only the 5 is credited.
    controller->HandleDiceOn({Slot(0, 0), Slot(0, 1)}, {FreeDice(5), FreeDice(99)});
    EXPECT_EQ(AchievementManager::Instance().currentScore, now + 5);
}

TEST_F(GameControllerNormalTest, ADropWhileTheBoardIsBusyChangesNothing) {
    Lay(kEmpty);
    const int before = AchievementManager::Instance().currentScore;
    // In Combine, and in Ready with another state already asked for.
    EnterState(EMachineState::Combine);
    controller->HandleDiceOn({Slot(2, 2)}, {FreeDice(3)});
    EnterState(EMachineState::Ready);
    // Called without an update on purpose: the machine is still in Ready but has a request
    // waiting, and that alone is enough to refuse a drop.
    controller->FsmController()->SwitchState(EMachineState::Prepare);
    EXPECT_FALSE(controller->IsAcceptingBoardActions());
    controller->HandleDiceOn({Slot(2, 2)}, {FreeDice(3)});
    std::vector<SlotItem*> slots;
    std::vector<DiceItem*> existing;
    EXPECT_FALSE(controller->CheckDiceOn({FreeDice(3)}, slots, existing, false));
    // A refused check also leaves the caller's two output lists empty.
    EXPECT_TRUE(slots.empty());
    EXPECT_TRUE(existing.empty());

    EXPECT_EQ(Board(), kEmpty);
    EXPECT_EQ(AchievementManager::Instance().currentScore, before);
    // Refused drops do not count as steps, so an undo would have nothing of them to take back.
    EXPECT_EQ(controller->Recorder()->diceStep, 0);
}

TEST_F(GameControllerNormalTest, AMergeStepRaisesTheCenterUnlessChainedOrAtTheTop) {
    struct Case {
        int center;
        SealType seal;
        int after;
    };
    // The center decides the outcome: ice alone lets a 3 become 4, a chain keeps it at 3 with or
    // without ice, and a 6 has no higher value to go to.
    for (const Case& c :
         {Case{3, SealType::None, 4}, Case{3, SealType::IceSeal, 4}, Case{3, SealType::ChainSeal, 3},
          Case{3, SealType::IceAndChainSeal, 3}, Case{6, SealType::None, 6}}) {
        Lay(kEmpty);
        // The seal sits on the center die only; the two dice merged into it are plain ones of the
        // same number.
        controller->ImmeDiatelyDiceOn(
            {Slot(2, 2), Slot(2, 1), Slot(2, 3)},
            {controller->CreateInDice(c.center, false, c.seal), FreeDice(c.center), FreeDice(c.center)});
        controller->CombineDice({Slot(2, 1), Slot(2, 3)}, Slot(2, 2));
        EXPECT_EQ(controller->Graphic()->GetDiceItem(2, 2)->number, c.after);
    }
}

TEST_F(GameControllerNormalTest, ResettingRecordsTheScoreAndEmptiesTheBoard) {
    Lay({"12345", "00000", "00000", "00000", "00000"});
    AchievementManager::Instance().AddScore(640, false);
    // Set to 0 first so that the 2 expected at the end can only come from the reset.
    controller->Recorder()->revivalCount = 0;
    controller->ResetGame();
    EXPECT_EQ(ChallengeManager::Instance().GetHighestScoreRecord(), 640);
    EXPECT_EQ(ChallengeManager::Instance().GetTodayScoreRecord(), 640);
    EXPECT_EQ(Board(), kEmpty);
    EXPECT_EQ(AchievementManager::Instance().currentScore, 0);
    EXPECT_EQ(controller->Recorder()->revivalCount, 2);
}

TEST_F(GameControllerNormalTest, RevivingClearsTheInnerBoardAndRemovesItsDiceInTurn) {
    Lay({"11111", "22222", "33333", "44444", "55555"});
    const int revivals = controller->Recorder()->revivalCount;
    // Both pointers are taken before the revival, because the cells are emptied at once while the
    // dice themselves go later.
    DiceItem* first = controller->Graphic()->GetDiceItem(3, 1);  // fades at 0.7 s
    DiceItem* last = controller->Graphic()->GetDiceItem(1, 3);   // fades at 2.1 s
    controller->RevivalGame();

    // Rows 1 to 3 and columns 1 to 3 are cleared, nine cells of 25, which leaves the 16 dice of
    // the rim.
    EXPECT_EQ(Board(), (Rows{"11111", "20002", "30003", "40004", "55555"}));
    EXPECT_EQ(controller->Graphic()->UsedDices().size(), 16u);
    EXPECT_EQ(controller->Recorder()->revivalCount, revivals - 1);
    // A frame is 0.1 s. The first die is due at 0.7 + 1 = 1.7 s, so it is still whole at 1.6 s and
    // has number 0 at 1.8 s. The last is due at 3.1 s, between the checks at 3.0 s and 3.2 s.
    Frames(16);  // 1.6 s
    EXPECT_EQ(first->number, 4);
    Frames(2);  // 1.8 s: gone one second after its fade
    EXPECT_EQ(first->number, 0);
    Frames(12);  // 3.0 s
    EXPECT_EQ(last->number, 2);
    Frames(2);
    EXPECT_EQ(last->number, 0);
}

TEST_F(GameControllerNormalTest, ResetToRecordPutsThePreviousPlacementBack) {
    Lay({"10000", "00000", "00000", "00000", "00000"});
    GameRecorder& recorder = *controller->Recorder();
    recorder.Read();
    recorder.randomNumbers = {2};
    recorder.nextRandomNumbers = {3, 1};
    recorder.RecordDatas();

    EnterState(EMachineState::Ready);
    controller->HandleDiceOn({Slot(4, 4)}, {FreeDice(2)});
    recorder.randomNumbers = {3, 1};
    recorder.nextRandomNumbers = {1};
    recorder.RecordDatas();

    // More steps back than were saved: the board stays as it is.
    EXPECT_FALSE(controller->ResetToRecord(3));
    EXPECT_EQ(Board(), (Rows{"10000", "00000", "00000", "00000", "00002"}));

    EXPECT_TRUE(controller->ResetToRecord(2));
    EXPECT_EQ(Board(), (Rows{"10000", "00000", "00000", "00000", "00000"}));
    // The current piece and the next one return together with the board.
    EXPECT_EQ(recorder.randomNumbers, std::vector<int>{2});
    EXPECT_EQ(recorder.nextRandomNumbers, (std::vector<int>{3, 1}));
}

TEST_F(GameControllerNormalTest, StartLayoutsAreTakenInOrderAndStartOver) {
    EXPECT_EQ(GameControllerNormal::GetStartRandomness(), 0);
    controller->ResetPreArray();
    EXPECT_EQ(GameControllerNormal::GetStartRandomness(), 1);
    EXPECT_EQ(Board(), (Rows{"00100", "01010", "10001", "01010", "00100"}));
    // One layout was taken above and 26 more are taken here, so the counter stands at 27 with the
    // last layout on the board. The next call starts over and leaves it at 1.
    for (int i = 1; i < 27; ++i) {
        controller->ClearAll();
        controller->ResetPreArray();
    }
    EXPECT_EQ(GameControllerNormal::GetStartRandomness(), 27);
    EXPECT_EQ(Board(), (Rows{"00112", "02001", "00202", "00001", "00000"}));
    controller->ClearAll();
    controller->ResetPreArray();
    EXPECT_EQ(GameControllerNormal::GetStartRandomness(), 1);
    EXPECT_EQ(Board(), (Rows{"00100", "01010", "10001", "01010", "00100"}));
}

TEST_F(GameControllerNormalTest, TheGuideLaysItsBoardsAndAcceptsOnlyItsOwnMoves) {
    // Set to true first, so that the false at the end shows that finishing the guide cleared it.
    UserDataManager::Instance().SetHasGuide(true);
    controller->StartGuide();
    ASSERT_TRUE(controller->InGuide());
    EXPECT_EQ(controller->currentGuideIndex, 0);
    EXPECT_EQ(Board(), (Rows{"00000", "00100", "00000", "00100", "00000"}));
    EXPECT_TRUE(controller->CheckGuideDiceOn({{2, 2}}));
    EXPECT_FALSE(controller->CheckGuideDiceOn({{2, 1}}));
    // A tap on the mask does not finish a put step.
    controller->TryNextGuide(EGuideType::Click);
    EXPECT_EQ(controller->currentGuideIndex, 0);

    controller->TryNextGuide(EGuideType::PutDice);
    EXPECT_EQ(controller->currentGuideIndex, 1);
    EXPECT_EQ(Board(), (Rows{"00000", "00000", "11000", "00022", "00000"}));
    // These are the right cells, but this step wants a turn of the piece first, so the drop is
    // refused until the step after.
    EXPECT_FALSE(controller->CheckGuideDiceOn({{2, 2}, {3, 2}}));
    EXPECT_FALSE(controller->CheckGuideDiceRotate(GDirection::left));
    EXPECT_TRUE(controller->CheckGuideDiceRotate(GDirection::up));

    controller->TryNextGuide(EGuideType::RotateDice);
    EXPECT_EQ(controller->currentGuideIndex, 2);
    EXPECT_TRUE(controller->CheckGuideDiceOn({{2, 2}, {3, 2}}));
    // The order of the cells counts: the same two cells the other way round mean the piece is
    // turned wrongly.
    EXPECT_FALSE(controller->CheckGuideDiceOn({{3, 2}, {2, 2}}));

    controller->TryNextGuide(EGuideType::PutDice);
    // The closing tap asks for Prepare only when the machine is in Ready, so that state is entered
    // before it.
    EnterState(EMachineState::Ready);
    controller->TryNextGuide(EGuideType::Click);
    EXPECT_FALSE(controller->InGuide());
    // The guide has four steps, 0 to 3, so a finished guide stands at 4.
    EXPECT_EQ(controller->currentGuideIndex, 4);
    EXPECT_FALSE(UserDataManager::Instance().HasGuide());
    controller->OnUpdate(0.0f);
    EXPECT_EQ(controller->entered.back(), EMachineState::Prepare);
}

TEST_F(GameControllerNormalTest, TheLastGuideTapWhileThePlacementResolvesDealsNoExtraPiece) {
    controller->StartGuide();
    // Plays the first three steps, which leaves just the closing tap.
    for (EGuideType done : {EGuideType::PutDice, EGuideType::RotateDice, EGuideType::PutDice}) {
        controller->TryNextGuide(done);
    }
    // The merges of the last guided drop are still running.
    EnterState(EMachineState::Combine);
    controller->TryNextGuide(EGuideType::Click);
    EXPECT_FALSE(controller->InGuide());
    // The tap still ends the guide, but in Combine it requests no state, unlike the same tap in
    // Ready, which leads to Prepare.
    EXPECT_FALSE(controller->FsmController()->HasTargetState());
}

}  // namespace
}  // namespace quell
