/*
 * Plays the hand's piece against a laid-out board: dropping, refusing, turning, previewing merges
 * and drawing shadows. Most tests set the cells with Lay, give the hand known dice with Deal, then
 * drive a scripted finger and read back the slots, the hand and the recorder. A drop only counts
 * while the board's state machine accepts actions, so loops wait for it to be ready before laying
 * the next case. Layout arithmetic is also checked directly, without a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "core/events/EventManager.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "tests/game/board/PanelRound.h"

namespace quell::testing {
namespace {

using HandTest = PanelRound;

constexpr const char* kEmpty[] = {".....", ".....", ".....", ".....", "....."};

std::vector<std::string> EmptyBoard() {
    return {std::begin(kEmpty), std::end(kEmpty)};
}

glm::vec2 LocalOf(const DiceItem* dice) {
    return glm::vec2(dice->transform()->localPosition());
}

// A refused drop shakes the blocking die with a tween on its transform, so any running tween there
// is read as a shake.
bool Shaking(const DiceItem* dice) {
    return engine::tweens::IsTweening(dice->transform());
}

TEST_F(HandTest, ASingleDieDraggedOntoAnEmptySlotLandsThere) {
    Lay(EmptyBoard());
    Deal({3});
    DragHandTo(FingerFor(*Slot(2, 2)->transform()));
    EXPECT_EQ(At(2, 2), 3);
    EXPECT_EQ(hand()->GetHandDicesCount(), 0);
    // The result isn't asserted here; the expectation below reports a hand that stayed empty after
    // 60 frames.
    RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() > 0; }, 60);
    EXPECT_GT(hand()->GetHandDicesCount(), 0) << "a new piece is dealt after the drop";
}

TEST_F(HandTest, APairLandsOnTwoNeighbouringSlots) {
    Lay(EmptyBoard());
    Deal({1, 2});
    // Laid out to the left first: die 0 on the left.
    DragHandTo(FingerFor(Between(*Slot(3, 1), *Slot(3, 2))));
    // Both halves are checked with different values, so a pair placed in swapped order would fail.
    EXPECT_EQ(At(3, 1), 1);
    EXPECT_EQ(At(3, 2), 2);
    EXPECT_EQ(hand()->GetHandDicesCount(), 0);
}

TEST_F(HandTest, APairWithOneDieOverAnOccupiedSlotFliesBackAndShakesOnlyThatDie) {
    Lay({".....", ".....", ".....", "..5..", "....."});
    Deal({1, 2});
    // Fetched before the drop, so the shake is checked on the very die that was laid at (3, 2).
    DiceItem* blocker = controller()->Graphic()->GetDiceItem(3, 2);
    DragHandTo(FingerFor(Between(*Slot(3, 1), *Slot(3, 2))));

    EXPECT_EQ(At(3, 1), 0);
    EXPECT_EQ(At(3, 2), 5);
    EXPECT_EQ(hand()->GetHandDicesCount(), 2);
    EXPECT_TRUE(Shaking(blocker));
    // A nonzero timer marks a running flash. The free slot at (3, 1) must keep 0, although its die
    // was refused along with the other.
    EXPECT_NE(Slot(3, 2)->timer, 0u) << "the blocked slot flashes";
    EXPECT_EQ(Slot(3, 1)->timer, 0u);

    Frames(3);  // the flight back takes 0.2
    // The hand's home is the origin of its parent, so a local position near zero means it has
    // returned.
    EXPECT_LT(glm::length(glm::vec2(hand()->transform().localPosition())), 0.01f);
    EXPECT_FLOAT_EQ(hand()->transform().localScale().x, 1.0f);
}

TEST_F(HandTest, DropsThatCannotLandAreRefused) {
    struct Case {
        const char* name;
        std::vector<int> piece;
        // Where the piece's centre is let go: over the die at (1, 1), or with die 0 of a pair
        // beyond the board's left edge and die 1 on (1, 0).
        bool overEdge;
    };
    const Case cases[] = {
        {"single over a die", {4}, false},
        {"pair with a die beyond the edge", {1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay({".....", ".3...", ".....", ".....", "....."});
        Deal(c.piece);
        // The difference between two neighbouring slots is one column in world units. Half a
        // column left of (1, 0) puts a pair's centre between (1, 0) and a column that doesn't
        // exist.
        const glm::vec3 edge = Slot(1, 0)->transform()->position();
        const glm::vec3 step = Slot(1, 1)->transform()->position() - edge;
        const glm::vec3 target = c.overEdge ? edge - step * 0.5f : Slot(1, 1)->transform()->position();
        PressAndMoveHand(FingerFor(target));
        // Proves that the drag really started; otherwise the unchanged hand below would pass
        // without any drop having been refused.
        ASSERT_TRUE(hand()->beginDrag);
        Lift(FingerFor(target));
        Frames(1);
        EXPECT_EQ(hand()->GetHandDicesCount(), static_cast<int>(c.piece.size()));
        // Only the laid 3 may be active on the board. Dice still in the hand aren't part of this
        // count.
        EXPECT_EQ(controller()->Graphic()->GetActiveCount(), 1);
        Frames(3);
    }
}

TEST_F(HandTest, ADropWhileTheBoardIsBusyFliesBackAndShakesNothing) {
    // Over an empty slot it would land; over the 3 it would shake the 3.
    const int targets[][2] = {{2, 2}, {1, 1}};
    for (const auto& target : targets) {
        SCOPED_TRACE(target[0]);
        Lay({".....", ".3...", ".....", ".....", "....."});
        Deal({4});
        DiceItem* blocker = controller()->Graphic()->GetDiceItem(1, 1);
        const glm::vec2 finger = FingerFor(*Slot(target[0], target[1])->transform());
        // The drag starts while the board still accepts actions, so what gets refused is the
        // release and not the press.
        PressAndMoveHand(finger);
        ASSERT_TRUE(hand()->beginDrag);
        // Something asks the board to move on while the piece is held.
        machine()->SwitchState(EMachineState::Prepare);
        ASSERT_FALSE(controller()->IsAcceptingBoardActions());
        Lift(finger);
        Frames(1);
        EXPECT_EQ(At(2, 2), 0);
        EXPECT_EQ(hand()->GetHandDicesCount(), 1);
        EXPECT_FALSE(Shaking(blocker));
        EXPECT_EQ(Slot(1, 1)->timer, 0u);
        // Lets the requested state run its course, so the next target starts on a board that
        // accepts actions again.
        RunUntil([&] { return machine()->IsReady(); }, 60);
    }
}

TEST_F(HandTest, TapsTurnAPairClockwiseAndFourTapsBringItBack) {
    Lay(EmptyBoard());
    Deal({1, 2});
    // The recorder's count is read first and compared as a difference, so earlier turns in the
    // round don't matter.
    const int rotations = controller()->Recorder()->rotateNum;
    // Centres of a pair stand one die plus a gap of 3 apart, so each die sits half that distance
    // from the hand's centre.
    const float half = (MachineDefine::DICE_WIDTH + 3.0f) / 2.0f;
    const float halfUp = (MachineDefine::DICE_HEIGHT + 3.0f) / 2.0f;
    // Die 0 goes left, top, right, bottom, and back to the left.
    const glm::vec2 expected[] = {{0, halfUp}, {half, 0}, {0, -halfUp}, {-half, 0}};
    DiceItem* first = hand()->diceItems[0];
    DiceItem* second = hand()->diceItems[1];
    ASSERT_LT(glm::distance(LocalOf(first), glm::vec2(-half, 0)), 0.5f);
    for (const glm::vec2& place : expected) {
        TapHand();
        Frames(2);
        EXPECT_LT(glm::distance(LocalOf(first), place), 0.5f);
        // The second die is always opposite the first: after one tap they stand at (0, halfUp) and
        // (0, -halfUp).
        EXPECT_LT(glm::distance(LocalOf(second), -place), 0.5f);
    }
    EXPECT_EQ(hand()->direction, GDirection::left);
    // Each tap counts as a rotation, even though four of them cancel out in direction.
    EXPECT_EQ(controller()->Recorder()->rotateNum, rotations + 4);
    EXPECT_EQ(controller()->handDir, GDirection::left);
}

TEST_F(HandTest, ATapOnASingleDieOrDuringAFlyInTurnsNothing) {
    Lay(EmptyBoard());
    const int rotations = controller()->Recorder()->rotateNum;
    Deal({5});
    TapHand();
    Frames(2);
    EXPECT_EQ(hand()->direction, GDirection::left);
    EXPECT_LT(glm::length(LocalOf(hand()->diceItems[0])), 0.5f);

    // A new pair still flying in ignores the tap.
    GameControllerNormal* round = controller();
    // Deal would wait for the fly-in to end, so the pair is bound directly to catch the hand while
    // isRotating is still set.
    round->DeleteHandDices();
    std::vector<DiceItem*> pair = {round->CreateInDice(1), round->CreateInDice(2)};
    for (DiceItem* dice : pair) dice->SetActive(true);
    panel()->BindHandDices(pair);
    ASSERT_TRUE(hand()->isRotating);
    // Called directly rather than through a tap, so it is Rotate itself that must refuse. The
    // unchanged count below also covers the earlier tap on the single die.
    hand()->Rotate();
    EXPECT_EQ(hand()->direction, GDirection::left);
    EXPECT_EQ(controller()->Recorder()->rotateNum, rotations);
}

TEST_F(HandTest, HoveringWhereThePieceWouldJoinTwoEqualDiceLightsThemUp) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::size_t lit;
    };
    // The lit count covers board dice only. With the held 4, two 4s make a group of three and
    // light up; one 4 makes only two and stays dark. In the last case the 4 at (3, 1) touches the
    // landing slot only through (2, 1).
    const Case cases[] = {
        {"two 4s", {".....", ".....", ".44..", ".....", "....."}, 2},
        {"one 4", {".....", ".....", ".4...", ".....", "....."}, 0},
        {"a chain of 4s through another", {".....", ".....", ".4...", ".4...", "....."}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.board);
        Deal({4});
        // Hover over (2, 0), next to the 4 at (2, 1).
        PressAndMoveHand(FingerFor(*Slot(2, 0)->transform()));
        ASSERT_TRUE(hand()->beginDrag);
        EXPECT_EQ(hand()->predictItems.size(), c.lit);
        EXPECT_TRUE(Slot(2, 0)->isFading) << "the landing slot is highlighted";
        EXPECT_FALSE(Slot(0, 0)->isFading);
        // Let go there, the piece lands and the highlight goes.
        Lift(FingerFor(*Slot(2, 0)->transform()));
        EXPECT_FALSE(Slot(2, 0)->isFading);
        // The dropped 4 may merge, so the board must be ready and a new piece dealt before the
        // next case replaces both.
        RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() > 0; }, 60);
    }
}

TEST_F(HandTest, AWastedMergeIsReportedOnce) {
    int reported = 0;
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // returns.
    EventHandler<> counter([&reported] { ++reported; });
    EventManager::AddEventListener("ON_PREDICT_ERROR_STEP", counter);
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<int> piece;
        int row;
        int col;
        int expected;
    };
    // The 3 could have joined the two 3s at (0, 0) and (0, 1) by going to (0, 2).
    const Case cases[] = {
        {"single placed away from its merge", {"33...", ".....", ".....", ".....", "....."}, {3}, 4, 4, 1},
        {"single placed on its merge", {"33...", ".....", ".....", ".....", "....."}, {3}, 0, 2, 0},
        {"single with no merge anywhere", {"3....", ".....", ".....", ".....", "....."}, {3}, 4, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the board is laid, so each case counts just its own reports.
        reported = 0;
        Lay(c.board);
        Deal(c.piece);
        DragHandTo(FingerFor(*Slot(c.row, c.col)->transform()));
        EXPECT_EQ(reported, c.expected);
        RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() > 0; }, 60);
    }
    EventManager::RemoveEventListener("ON_PREDICT_ERROR_STEP", counter);
}

TEST_F(HandTest, ANewPieceBoundOverAnotherSendsTheOldDiceBack) {
    Lay(EmptyBoard());
    Deal({1, 2});
    // A copy of the list, because binding the new piece replaces the hand's own.
    const std::vector<DiceItem*> old = hand()->diceItems;
    DiceItem* fresh = controller()->CreateInDice(3);
    fresh->SetActive(true);
    panel()->BindHandDices({fresh});
    EXPECT_EQ(hand()->GetHandDicesNumbers(), std::vector<int>{3});
    for (DiceItem* dice : old) {
        // The old dice are switched off and put under the pool, not destroyed, so these pointers
        // can still be read.
        EXPECT_FALSE(dice->activeSelf());
        EXPECT_EQ(dice->gameObject()->parent(), panel()->view->DicePool.get());
    }
}

TEST(HandLayout, PairsStandSideBySideWithAGapOfThree) {
    const float w = MachineDefine::DICE_WIDTH + 3.0f;
    const float h = MachineDefine::DICE_HEIGHT + 3.0f;
    // A lone die sits at the centre whatever the direction.
    EXPECT_EQ(HandItem::LayoutPositions(1, GDirection::up), std::vector<glm::vec2>{glm::vec2(0.0f)});
    EXPECT_EQ(HandItem::LayoutPositions(2, GDirection::left),
              (std::vector<glm::vec2>{{-w / 2, 0.0f}, {w / 2, 0.0f}}));
    // The direction names the side of die 0: down puts it at -h/2 and die 1 at +h/2, just as left
    // puts it at -w/2.
    EXPECT_EQ(HandItem::LayoutPositions(2, GDirection::down),
              (std::vector<glm::vec2>{{0.0f, -h / 2}, {0.0f, h / 2}}));
    EXPECT_TRUE(HandItem::LayoutPositions(0, GDirection::left).empty());
}

}  // namespace
}  // namespace quell::testing

namespace quell::testing {
namespace {

// Something that changes the board between the hand's checks and the drop: here a listener of
// the hand's own wasted-merge notice asks the board to move on.
struct BoardMover {
    // Must be set before the listener is registered, since Move uses it without a check.
    MachineFsmController* machine = nullptr;
    void Move() { machine->SwitchState(EMachineState::Prepare); }
};

// The piece passes the hand's checks, then the wasted-merge notice fires and the listener switches
// the state. The placement that follows finds the board no longer accepting, so the 3 must remain
// in the hand.
TEST_F(HandTest, APlacementRefusedAtTheLastMomentKeepsThePieceInTheHand) {
    Lay({"33...", ".....", ".....", ".....", "....."});
    Deal({3});
    BoardMover mover{machine()};
    EventManager::AddEventListener("ON_PREDICT_ERROR_STEP", &mover, &BoardMover::Move);
    // Far from the 3s, so the drop wastes their merge.
    DragHandTo(FingerFor(*Slot(4, 4)->transform()));
    EventManager::RemoveEventListener("ON_PREDICT_ERROR_STEP", &mover, &BoardMover::Move);

    EXPECT_EQ(At(4, 4), 0);
    // Asserted rather than expected, because the next line indexes the first die.
    ASSERT_EQ(hand()->GetHandDicesCount(), 1);
    EXPECT_EQ(hand()->diceItems[0]->number, 3);
    Frames(3);  // it flies home
    EXPECT_LT(glm::length(glm::vec2(hand()->transform().localPosition())), 0.01f);
    ASSERT_TRUE(RunUntil([&] { return controller()->IsAcceptingBoardActions(); }, 60));
    DragHandTo(FingerFor(*Slot(0, 2)->transform()));
    // The refused drop must not have been recorded as a step, so the successful one is the first.
    EXPECT_EQ(controller()->Recorder()->diceStep, 1) << "the same piece is placed later";
}

}  // namespace
}  // namespace quell::testing

namespace quell::testing {
namespace {

TEST_F(HandTest, TheDragShadowsLieUnderThePairsDiceInEveryTurn) {
    Lay(EmptyBoard());
    Deal({1, 2});
    // Four passes, with one tap at the end of each, show the pair in all four directions.
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        PressAndMoveHand(FingerFor(*Slot(4, 4)->transform()));
        ASSERT_TRUE(hand()->beginDrag);
        for (std::size_t i = 0; i < 2; ++i) {
            const glm::vec3 die = hand()->diceItems[i]->transform()->position();
            // Shadow i belongs to die i, whichever side of the hand that die has turned to.
            const glm::vec3 shadow = hand()->Shadows[i]->gameObject().transform().position();
            const glm::vec3 other = hand()->diceItems[1 - i]->transform()->position();
            // Below its own die, nearer to it than to the other one.
            EXPECT_LT(shadow.y, die.y);
            EXPECT_LT(glm::distance(glm::vec2(shadow), glm::vec2(die)),
                      glm::distance(glm::vec2(shadow), glm::vec2(other)));
            EXPECT_NEAR(shadow.x, die.x, 1e-3f);
        }
        // Let go off the board: it comes back; then a tap turns it.
        Lift(ScreenOf(hand()->transform()) + glm::vec2(0.0f, -900.0f));
        // The hand must be home and at rest, or the tap could miss it or be ignored.
        Frames(20);
        TapHand();
        // Waits for the turn to finish, so the next press doesn't meet a hand that is still
        // rotating.
        RunUntil([&] { return !hand()->isRotating; }, 30);
    }
}

}  // namespace
}  // namespace quell::testing
