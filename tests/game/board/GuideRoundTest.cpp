#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "tests/game/board/PanelRound.h"

namespace quell::testing {
namespace {

class GuideRoundTest : public PanelRound {
protected:
    GuideRoundTest() : PanelRound(true) {}

    int Step() const { return controller()->currentGuideIndex; }
    bool WaitForStep(int step) {
        return RunUntil(
            [&] { return Step() == step && hand()->GetHandDicesCount() > 0 && !hand()->isRotating; }, 80);
    }
};

// The first round walks the player through a put, a turn, a put of a pair and a tap, each only
// as the step asks.
TEST_F(GuideRoundTest, EachStepTakesOnlyTheGestureItAsksFor) {
    ASSERT_TRUE(controller()->InGuide());
    ASSERT_EQ(Step(), 0);
    EXPECT_EQ(hand()->transform().parent(), &panel()->GetGuideMask()->HandRoot->transform())
        << "the hand is drawn above the mask";
    // It keeps its place on the screen.
    EXPECT_LT(glm::distance(hand()->transform().position(), panel()->view->SpawnerRectTrans->position()),
              0.01f);

    // A put step takes the piece only on its cell.
    DragHandTo(FingerFor(*Slot(0, 0)->transform()));
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(hand()->GetHandDicesCount(), 1);
    Frames(3);
    DragHandTo(FingerFor(*Slot(2, 2)->transform()));
    ASSERT_TRUE(WaitForStep(1));

    // A turn step refuses a drag and turns the pair on a tap.
    ASSERT_EQ(hand()->GetHandDicesCount(), 2);
    PressAndMoveHand(FingerFor(*Slot(0, 0)->transform()));
    EXPECT_FALSE(hand()->beginDrag);
    Lift(FingerFor(*Slot(0, 0)->transform()));
    Frames(3);
    TapHand();
    ASSERT_TRUE(WaitForStep(2));
    EXPECT_EQ(hand()->direction, GDirection::up);

    // The pair stands upright: die 0 on (2, 2), die 1 on (3, 2).
    DragHandTo(FingerFor(Between(*Slot(2, 2), *Slot(3, 2))));
    ASSERT_TRUE(RunUntil([&] { return Step() == 3; }, 80));

    // The last step waits for a tap anywhere.
    Frames(3);
    Tap(ScreenOf(*Slot(0, 0)->transform()));
    ASSERT_TRUE(RunUntil([&] { return !controller()->InGuide(); }, 20));
    EXPECT_EQ(hand()->transform().parent(), panel()->view->SpawnerRectTrans.get());
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 80));
}

}  // namespace
}  // namespace quell::testing
