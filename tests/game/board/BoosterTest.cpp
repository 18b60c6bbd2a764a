/*
 * Drives the hammer, magnet and undo boosters and the diamond gauge through simulated fingers,
 * then checks the board, the stock in ItemsManager and the score. A usual test lays a board from
 * text rows, sets a stock, drags a booster over a slot with Hold, and calls Release to let it act.
 * The outcome is often spread over frames, so tests advance a fixed number of them or poll with
 * RunUntil before reading the result. Stock, score and offer flags sit in singletons, so tests set
 * or check the values they depend on first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/DiceItem.h"
#include "game/board/DiceItemView.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotItemView.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/ItemsManager.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineFsmController.h"
#include "game/props/PropDiamondItem.h"
#include "game/props/PropHammerItem.h"
#include "game/props/PropItem.h"
#include "game/props/PropMagnetItem.h"
#include "game/props/PropUndoItem.h"
#include "game/rules/GameGraphic.h"
#include "meta/achievements/AchievementManager.h"
#include "tests/game/board/PanelRound.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {
namespace {

// Adds booster lookup, seal setup and drag gestures to PanelRound. A drag is one gesture split in
// two: Hold leaves the finger down so that a test can look at the preview or change the machine's
// state before Release.
class BoosterTest : public PanelRound {
protected:
    // The path is relative to the panel's game object. Null comes back both when the path leads
    // nowhere and when the node lacks a T, and the tests use most results without a check, so a
    // renamed node in the panel shows up as a null dereference.
    template <class T>
    T* Find(const char* path) const {
        engine::GameObject* node = panel()->gameObject()->Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // The draggable hammer is a child of its button, as is the magnet, while undo sits on the
    // button node itself. That is why button() exists beside these accessors: badge, add button
    // and shine are reached through the PropItem on the outer node.
    PropHammerItem* hammer() const { return Find<PropHammerItem>("PropsRectTrans/Button_Hammer/Hammer"); }
    PropMagnetItem* magnet() const { return Find<PropMagnetItem>("PropsRectTrans/Button_Magnet/Magnet"); }
    PropUndoItem* undo() const { return Find<PropUndoItem>("PropsRectTrans/Button_Undo"); }
    PropItem* button(const char* name) const {
        return Find<PropItem>((std::string("PropsRectTrans/") + name).c_str());
    }

    DiceItem* Die(int row, int col) const { return controller()->Graphic()->GetDiceItem(row, col); }
    // The seal field and the drawn overlays are set separately, so both are written here; with
    // SetValue alone the die would look sealed while its sealType still held the old value. There
    // must be a die in the cell, since the result of Die is used at once.
    void Seal(int row, int col, SealType seal) {
        DiceItem* dice = Die(row, col);
        dice->sealType = seal;
        dice->SetValue(dice->number, seal, SealType::None, 0.0f);
    }

    // Presses on the booster and steers it until `point` (the hammer's head, the magnet itself)
    // lies over the slot, then holds it there past a slow tick. The finger stays down.
    void Hold(CommonDrageItem& item, const engine::Transform& point, const SlotItem& over) {
        // The press lands on the booster's own transform, even when the part to be aimed is
        // elsewhere, such as the hammer's anchor.
        finger_ = ScreenOf(item.transform());
        const glm::vec2 down = finger_;
        Frame([down](engine::PointerTracker& p) { p.FingerDown(0, down); });
        for (int i = 0; i < 14; ++i) {
            // Moves the finger by the distance still missing between the point and the slot,
            // measured anew in each round. A fixed offset between finger and point, or a booster
            // that lags behind the finger, is thus corrected on the next pass; once the point is
            // on the slot the step is zero and the finger rests.
            finger_ += ScreenOf(*over.transform()) - ScreenOf(point);
            const glm::vec2 at = finger_;
            Frame([at](engine::PointerTracker& p) { p.FingerMove(0, at); });
        }
    }
    // Lifts finger 0 where Hold left it, so Hold has to come first. The extra frame gives the drop
    // a chance to be handled before the caller checks anything.
    void Release() {
        const glm::vec2 at = finger_;
        Frame([at](engine::PointerTracker& p) { p.FingerUp(0, at); });
        Frames(1);
    }
    // Aims with the anchor and not with the hammer's centre, because the slot under the anchor is
    // the one that gets the blow.
    void DropHammerOn(int row, int col) {
        PropHammerItem* h = hammer();
        Hold(*h, *h->anchor, *Slot(row, col));
        Release();
    }
    void DropMagnetOn(int row, int col) {
        PropMagnetItem* m = magnet();
        Hold(*m, m->transform(), *Slot(row, col));
        Release();
    }

    // The frame as drawn; kept under QUELL_SCREENSHOT_DIR when that is set.
    std::unique_ptr<engine::OffscreenRenderer> Shot(const std::string& name) {
        // Rendering happens whether or not a picture is kept, so the drawing code is exercised on
        // machines that set no directory as well.
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        renderer->RenderFrame(scene());
        if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR"))
            renderer->SavePng(std::filesystem::path(keep) / (name + ".png"));
        return renderer;
    }

    // The inventory is a singleton, so counts outlive a single drop; tests set the count they need
    // before acting.
    ItemsManager& items = ItemsManager::Instance();
    // Last finger position in screen coordinates, written by Hold and read by Release.
    glm::vec2 finger_{0.0f};
};

// A blow that does something costs one hammer and starts the swing, while a refused one costs
// nothing. With three in stock, a plain die leaves 2 hammers and an empty cell, while a chained 4
// leaves 3 hammers and stays a 4.
TEST_F(BoosterTest, TheHammerBreaksWhatItMayAndChargesOnlyThen) {
    struct Case {
        const char* name;
        SealType seal;
        // Zero stands for an empty cell, which also tells the loop below not to look for a die
        // there.
        int expectValue;  // at (2, 2) after the blow
        SealType expectSeal;
        int cost;
    };
    const Case cases[] = {
        {"a plain die goes", SealType::None, 0, SealType::None, 1},
        {"ice breaks, the die stays", SealType::IceSeal, 4, SealType::None, 1},
        {"a chain holds", SealType::ChainSeal, 4, SealType::ChainSeal, 0},
        {"ice and chain hold", SealType::IceAndChainSeal, 4, SealType::IceAndChainSeal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay({".....", ".....", "..4..", ".....", "....."});
        Seal(2, 2, c.seal);
        // Set anew for each case, so the expected count is 3 minus the cost whatever the case
        // before it used up.
        items.SetProp(EPropType::Hammer, 3);
        DropHammerOn(2, 2);
        EXPECT_EQ(At(2, 2), c.expectValue);
        // After a plain die is broken the cell holds no die whose seal could be read.
        if (c.expectValue) {
            EXPECT_EQ(Die(2, 2)->sealType, c.expectSeal);
        }
        EXPECT_EQ(items.GetCount(EPropType::Hammer), 3 - c.cost);
        // Read right after the release: inAnim separates the swing of an accepted blow from the
        // flight home of a refused one, and it is the cost that tells which of the two is
        // expected.
        EXPECT_EQ(hammer()->inAnim, c.cost == 1);
        Frames(100);  // the swing, or the flight home
        EXPECT_FALSE(hammer()->inAnim);
        EXPECT_FALSE(hammer()->beginDrag);
        // The hammer has to be home before the next case presses on it, or that press would catch
        // it in mid-flight.
        EXPECT_NEAR(glm::distance(hammer()->transform().localPosition(), hammer()->originPosition), 0.0f,
                    0.5f);
    }
}

// The state is judged when the finger lifts, not when the drag starts: both drags begin on a ready
// board, and the machine is switched to Prepare only while the booster hangs over a target it
// could otherwise use.
TEST_F(BoosterTest, BoostersDroppedWhileTheBoardIsBusyCostNothing) {
    Lay({".....", ".....", "..4..", "..33.", "....."});
    items.SetProp(EPropType::Hammer, 1);
    items.SetProp(EPropType::Magnet, 1);
    PropHammerItem* h = hammer();
    Hold(*h, *h->anchor, *Slot(2, 2));
    machine()->SwitchState(EMachineState::Prepare);
    Release();
    EXPECT_EQ(At(2, 2), 4);
    // The second half needs a ready board again at its start, otherwise it would test a drag begun
    // on a busy board instead of one that becomes busy.
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady(); }, 90));
    PropMagnetItem* m = magnet();
    // The two 3s at (3, 2) and (3, 3) form an isolated pair, so the busy board is the one reason
    // for the magnet to do nothing.
    Hold(*m, m->transform(), *Slot(3, 2));
    machine()->SwitchState(EMachineState::Prepare);
    Release();
    EXPECT_EQ(At(3, 2), 3);
    EXPECT_EQ(At(3, 3), 3);
    EXPECT_EQ(items.GetCount(EPropType::Hammer), 1);
    EXPECT_EQ(items.GetCount(EPropType::Magnet), 1);
}

// The die under the magnet is the one that rises and its neighbour is the partner that flies in.
// For ".33.." with the magnet on (2, 2), the left 3 disappears and the right one becomes 4.
TEST_F(BoosterTest, TheMagnetMergesOnlyAnIsolatedPair) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int row, col;  // where the magnet is let go
        SealType partnerSeal;
        // Also decides the price: a merge spends one of the two magnets. The chained partner
        // counts as a merge, since the centre rises to 4 although the partner stays behind as an
        // unchained 3.
        bool merges;
        // After it, at (2, 1) and (2, 2).
        int left, centre;
    };
    const Case cases[] = {
        {"a pair merges into the hovered die",
         {".....", ".....", ".33..", ".....", "....."},
         2,
         2,
         SealType::None,
         true,
         0,
         4},
        {"a group of three is no pair",
         {".....", ".....", ".333.", ".....", "....."},
         2,
         2,
         SealType::None,
         false,
         3,
         3},
        {"an iced partner refuses",
         {".....", ".....", ".33..", ".....", "....."},
         2,
         2,
         SealType::IceSeal,
         false,
         3,
         3},
        {"a chained partner only loses its chain",
         {".....", ".....", ".33..", ".....", "....."},
         2,
         2,
         SealType::ChainSeal,
         true,
         3,
         4},
        {"a lone die does nothing",
         {".....", ".....", "..3..", ".....", "....."},
         2,
         2,
         SealType::None,
         false,
         0,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.board);
        // Skipped for unsealed cases because the lone die's board has nothing at (2, 1), and Seal
        // needs a die there.
        if (c.partnerSeal != SealType::None) Seal(2, 1, c.partnerSeal);
        items.SetProp(EPropType::Magnet, 2);
        const int score = AchievementManager::Instance().currentScore;
        DropMagnetOn(c.row, c.col);
        // Being ready is not enough, as a next state may already be requested; waiting until none
        // is pending keeps the checks from reading a board that is about to change.
        ASSERT_TRUE(RunUntil(
            [&] { return machine()->IsReady() && !controller()->FsmController()->HasTargetState(); }, 240));
        EXPECT_EQ(items.GetCount(EPropType::Magnet), c.merges ? 1 : 2);
        EXPECT_EQ(At(2, 1), c.left);
        EXPECT_EQ(At(2, 2), c.centre);
        if (c.left) {
            // With a die left at (2, 1), a merge means that its chain came off, and no merge means
            // that its seal is untouched. The iced partner therefore still has to be iced.
            EXPECT_EQ(Die(2, 1)->sealType, c.merges ? SealType::None : c.partnerSeal);
        }
        // A centre of 4 means that the 3 was raised, which has to earn points as well.
        if (c.centre == 4) {
            EXPECT_GT(AchievementManager::Instance().currentScore, score);
        }
        EXPECT_FALSE(magnet()->beginDrag);
    }
}

// Checks the preview alone, with the finger still down: effect and rotation follow the slot under
// the magnet and are undone when it moves on.
TEST_F(BoosterTest, TheMagnetTurnsTowardsThePartnerAndBackOffAPair) {
    Lay({".....", ".....", ".33..", ".....", "....."});
    items.SetProp(EPropType::Magnet, 1);
    PropMagnetItem* m = magnet();
    // The effect belongs to the magnet, so this plain pointer is used only while the magnet is
    // there.
    engine::GameObject* pairEffect = m->magnetEffect.get();
    ASSERT_NE(pairEffect, nullptr);
    Hold(*m, m->transform(), *Slot(2, 2));
    // The turn is animated, so the angle is read only after some frames.
    Frames(15);
    EXPECT_TRUE(pairEffect->activeSelf());
    // The partner is on the left, in the same row: a landscape pair, partner first.
    EXPECT_NEAR(m->transform().localEulerAngles().z, 90.0f, 1.0f);  // -270 is +90
    // Off the pair onto an empty slot: the pair effect goes, the magnet turns back.
    Hold(*m, m->transform(), *Slot(4, 4));
    // The same wait as above lets the magnet turn back to zero before it is measured.
    Frames(15);
    EXPECT_FALSE(pairEffect->activeSelf());
    EXPECT_NEAR(m->transform().localEulerAngles().z, 0.0f, 1.0f);
    // Letting go over the empty slot is a drop without a pair, so the single magnet is still in
    // stock.
    Release();
    EXPECT_EQ(items.GetCount(EPropType::Magnet), 1);
}

// The tap is tried in three situations: with nothing recorded, while a placement settles, and once
// the board waits with a new piece in the hand. Only the last may cost an undo, which takes the
// stock from 2 to 1.
TEST_F(BoosterTest, UndoTakesBackThePlacementOnlyWhileTheBoardWaits) {
    items.SetProp(EPropType::Undo, 2);
    // Taken once and reused, since the undo button stays in its place and is tapped, not dragged.
    const glm::vec2 at = ScreenOf(undo()->transform());
    // Nothing to take back yet.
    Tap(at);
    Frames(2);
    EXPECT_EQ(items.GetCount(EPropType::Undo), 2);

    Lay({".....", ".....", ".....", ".....", "....."});
    // The round's record of the laid board, as a round start writes it.
    controller()->Recorder()->RecordDatas();
    Deal({3});
    DragHandTo(FingerFor(*Slot(2, 2)->transform()));
    ASSERT_EQ(At(2, 2), 3);
    // While the placement settles the tap does nothing.
    ASSERT_TRUE(RunUntil([&] { return !controller()->IsAcceptingBoardActions(); }, 60));
    Tap(at);
    EXPECT_EQ(items.GetCount(EPropType::Undo), 2);
    EXPECT_EQ(At(2, 2), 3);
    // Both conditions matter: the board must accept actions again and the next piece must have
    // been dealt, which marks the placement as finished.
    ASSERT_TRUE(RunUntil(
        [&] { return controller()->IsAcceptingBoardActions() && hand()->GetHandDicesCount() > 0; }, 120));

    Tap(at);
    EXPECT_EQ(items.GetCount(EPropType::Undo), 1);
    // The stock drops with the tap, but the board is put back over the following frames, so the
    // cell is read only after this wait.
    EXPECT_TRUE(RunUntil(
        [&] { return controller()->IsAcceptingBoardActions() && hand()->GetHandDicesCount() > 0; }, 120));
    EXPECT_EQ(At(2, 2), 0) << "the placed die is taken back";
}

// SetProp alone must refresh the button, as no frame runs between it and the checks. At zero the
// badge gives way to the add button, and the offer page opens once for each kind of booster.
TEST_F(BoosterTest, BadgesFollowTheInventoryAndTheAddButtonOffersOncePerKind) {
    PropItem* hammerButton = button("Button_Hammer");
    // The badge is the parent of the count's text, so hiding it takes the number along with its
    // background.
    engine::GameObject* badge = hammerButton->number->gameObject().parent();
    items.SetProp(EPropType::Hammer, 4);
    EXPECT_EQ(hammerButton->number->text(), "4");
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(hammerButton->btnAdd->gameObject().activeSelf());

    items.SetProp(EPropType::Hammer, 0);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(hammerButton->btnAdd->gameObject().activeSelf());

    // A tap on the empty hammer offers more, once; the magnet's own offer is still to come.
    UIPageManager& pages = UIPageManager::Instance();
    // The test rests on this flag being unset: had the hammer's offer been made before, the first
    // tap would open no page.
    ASSERT_FALSE(UserDataManager::Instance().IsPropAddClicked(EPropType::Hammer));
    Tap(ScreenOf(hammer()->transform()));
    Frames(2);
    EXPECT_TRUE(pages.IsPageShow("GetPropPanel"));
    pages.ClosePage("GetPropPanel");
    // The page takes some frames to close; checking the second tap earlier could mistake the old
    // page for a new one.
    ASSERT_TRUE(RunUntil([&] { return !pages.IsPageShow("GetPropPanel"); }, 120));
    EXPECT_TRUE(UserDataManager::Instance().IsPropAddClicked(EPropType::Hammer));
    // The offer has been used up for the hammer, so its add button opens nothing now, although the
    // stock is still zero.
    Tap(ScreenOf(hammerButton->btnAdd->gameObject().transform()));
    Frames(2);
    EXPECT_FALSE(pages.IsPageShow("GetPropPanel"));

    // The flag is kept by kind, so the hammer's used offer does not block the magnet's.
    items.SetProp(EPropType::Magnet, 0);
    Tap(ScreenOf(magnet()->transform()));
    Frames(2);
    EXPECT_TRUE(pages.IsPageShow("GetPropPanel"));
}

TEST_F(BoosterTest, ASecondFingerOnAHeldBoosterIsIgnored) {
    Lay({".....", ".....", "..4..", ".....", "....."});
    items.SetProp(EPropType::Hammer, 2);
    // Counts the drag event, which is expected once for the whole gesture, so a second press that
    // restarted the drag would raise n to 2.
    struct Counter {
        int n = 0;
        void On() { ++n; }
    } drags;
    EventManager::AddEventListener(PropItem::HANDLE_ANY_DICE, &drags, &Counter::On);
    PropHammerItem* h = hammer();
    Hold(*h, *h->anchor, *Slot(2, 2));
    ASSERT_EQ(drags.n, 1);
    // A second finger presses and lets go on the hammer where it now hangs.
    const glm::vec2 second = ScreenOf(h->transform());
    Frame([second](engine::PointerTracker& p) { p.FingerDown(1, second); });
    Frame([second](engine::PointerTracker& p) { p.FingerUp(1, second); });
    EXPECT_EQ(drags.n, 1);
    EXPECT_TRUE(h->beginDrag) << "the first finger still holds it";
    // Finger 0 still owns the drag, so lifting it strikes the die at (2, 2) and takes the stock
    // from 2 to 1.
    Release();
    EXPECT_EQ(At(2, 2), 0);
    EXPECT_EQ(items.GetCount(EPropType::Hammer), 1);
    EventManager::RemoveEventListener(PropItem::HANDLE_ANY_DICE, &drags, &Counter::On);
}

// Walks through the looks of the bar, the drags and the highlights and takes a picture of each
// stage. The expectations check object state, so the pictures are there for the eye.
TEST_F(BoosterTest, TheBarAndTheDraggedBoostersAsDrawn) {
    Lay({"1....", ".5...", "..22.", ".....", "....4"});
    items.SetProp(EPropType::Hammer, 3);
    items.SetProp(EPropType::Magnet, 0);
    Frames(30);
    Shot("booster_bar");
    // A shake sweeps the shine across the icon.
    PropItem* undoButton = button("Button_Undo");
    ASSERT_FALSE(undoButton->effectFlowLights.empty());
    undoButton->Shake();
    Frames(25);
    // Read in mid-sweep: the shine must have moved past a fifth of its way by now.
    EXPECT_GT(undoButton->effectFlowLights.front()->MoveTime(), 0.2f);
    Shot("booster_shine");
    PropHammerItem* h = hammer();
    Hold(*h, *h->anchor, *Slot(1, 1));
    Frames(12);
    auto drag = Shot("hammer_drag");
    // The dice it may break stay bright; the slots are dimmed.
    EXPECT_TRUE(Die(1, 1)->view->Mask.get() && !Die(1, 1)->view->Mask->activeSelf());
    EXPECT_TRUE(Slot(3, 3)->view->Mask->activeSelf());
    Release();
    // Gives the hammer time to finish its swing and fly home before the magnet is picked up.
    Frames(90);
    items.SetProp(EPropType::Magnet, 1);
    PropMagnetItem* m = magnet();
    // The magnet goes over the right die of the pair of 2s, so (2, 2) is its partner and has to
    // stay bright, while the 1 at (0, 0) belongs to no pair and is dimmed.
    Hold(*m, m->transform(), *Slot(2, 3));
    Frames(15);
    Shot("magnet_pair");
    EXPECT_TRUE(m->magnetEffect->activeSelf());
    EXPECT_FALSE(Die(2, 2)->view->Mask->activeSelf()) << "the pair stays bright";
    EXPECT_TRUE(Die(0, 0)->view->Mask->activeSelf());
    Release();
    Frames(30);
    Deal({3, 5});
    PressAndMoveHand(FingerFor(*Slot(3, 2)->transform()));
    Frames(10);
    Shot("pair_drag");
    Lift(ScreenOf(hand()->transform()) + glm::vec2(0.0f, -900.0f));
    Frames(20);
}

// Fires the events by hand instead of playing up to them, so only the buttons' reactions are
// tested. One loop flag and two shakes are observed.
TEST_F(BoosterTest, TheButtonsShineAndShakeOnTheBoardsEvents) {
    PropItem* hammerButton = button("Button_Hammer");
    PropItem* undoButton = button("Button_Undo");
    UGUIFlowlight* hammerShine = hammerButton->effectFlowLights.front().get();
    UGUIFlowlight* undoShine = undoButton->effectFlowLights.front().get();
    // The ready board starts the looping sweeps; any drag stops them.
    EventManager::TriggerEvent("ON_MACHINE_FSM_READY");
    EXPECT_TRUE(hammerShine->isLoop);
    EventManager::TriggerEvent(PropItem::HANDLE_ANY_DICE);
    EXPECT_FALSE(hammerShine->isLoop);
    // The hint shakes the hammer's button, a wasted merge the undo's.
    EventManager::TriggerEvent(PropHammerItem::HAMMER_HINT);
    EventManager::TriggerEvent(PropUndoItem::ON_PREDICT_ERROR_STEP);
    // Each sweep runs across once.
    bool hammerSwept = false;
    bool undoSwept = false;
    bool undoTurned = false;
    // Sweep and turn are passing states, so they are sampled after each frame and remembered; a
    // single check at the end could find them already over. A move time strictly between 0 and 1
    // means that the shine is on its way across.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        hammerSwept |= hammerShine->MoveTime() > 0.0f && hammerShine->MoveTime() < 1.0f;
        undoSwept |= undoShine->MoveTime() > 0.0f && undoShine->MoveTime() < 1.0f;
        undoTurned |= std::abs(undoButton->transform().localEulerAngles().z) > 1.0f;
    }
    EXPECT_TRUE(hammerSwept);
    EXPECT_TRUE(undoSwept);
    EXPECT_TRUE(undoTurned) << "the shake animation runs";
}

// Adds the score setup and a full placement to the booster helpers. A diamond becomes due when
// currentScore reaches nearlyMaxCount.
class DiamondTest : public BoosterTest {
protected:
    PropDiamondItem* diamond() const { return panel()->DiamondItem(); }
    // A score just short of the next diamond, past the first score level so no score page opens.
    void ScoreJustBelowTheDiamond() {
        AchievementManager& scores = AchievementManager::Instance();
        scores.currentScore = 499;
        scores.nearlyMaxCount = 500;
        scores.level = scores.GenerateLevel();
        scores.nextScore = scores.GetTargetScoreByLevel(scores.level);
        diamond()->RefreshAchievement();
    }
    // Drops a single die and lets the board settle, with the next piece in the hand.
    void Place(int value, int row, int col) {
        Deal({value});
        DragHandTo(FingerFor(*Slot(row, col)->transform()));
        ASSERT_EQ(At(row, col), value);
        ASSERT_TRUE(RunUntil(
            [&] { return controller()->IsAcceptingBoardActions() && hand()->GetHandDicesCount() > 0; }, 300));
    }
};

TEST_F(DiamondTest, PastEveryFiveHundredPointsADiamondFreezesADieWhoseMergeEarnsTheGemBonus) {
    Lay({"2....", ".....", ".....", ".....", "....."});
    ScoreJustBelowTheDiamond();
    Frames(30);
    EXPECT_NEAR(diamond()->slider->fillAmount(), 0.998f, 0.001f);
    // 500: a diamond is due. Small values, so the merges below make no 6 (and no full bonus).
    Place(1, 4, 4);
    EXPECT_EQ(AchievementManager::Instance().nearlyMaxCount, 1000) << "the next one 500 points later";
    ASSERT_TRUE(RunUntil([&] { return Die(0, 0)->isFrozen || Die(4, 4)->isFrozen; }, 120));
    DiceItem* gem = Die(0, 0)->isFrozen ? Die(0, 0) : Die(4, 4);
    EXPECT_FALSE(Die(0, 0)->isFrozen && Die(4, 4)->isFrozen) << "one diamond, one die";
    Frames(120);
    EXPECT_FALSE(diamond()->diamond->gameObject().activeSelf()) << "the flying diamond is put away";
    // The gauge counts within the current step of 500. Measured from zero, a score just past 500
    // out of 1000 would read about 0.5 instead of nearly empty.
    EXPECT_LT(diamond()->slider->fillAmount(), 0.05f);

    // The same merge of three once with the diamond's die and once with a plain one: the gem
    // adds 300 when its flight lands.
    const int row = gem->row;
    const int col = gem->col;
    const int value = gem->number;
    // Picks neighbours that lie inside the board for either corner. From (0, 0) they are (0, 1)
    // and (1, 1), from (4, 4) they are (4, 3) and (3, 3); together with the gem's cell they form a
    // connected group of three.
    const int beside = col == 0 ? 1 : col - 1;
    const int above = row == 0 ? 1 : row - 1;
    AchievementManager& scores = AchievementManager::Instance();
    auto mergeThree = [&] {
        controller()->ImmeDiatelyDiceOn({Slot(row, beside)}, {controller()->CreateInDice(value)});
        // Read after the helper die is laid, so only the drop, its merge and a possible gem bonus
        // enter the difference.
        const int before = scores.currentScore;
        Place(value, above, beside);
        return scores.currentScore - before;
    };
    const int withGem = mergeThree();
    std::vector<std::string> plain(5, ".....");
    // Rebuilds the same merge without a gem: one die of the same value in the same cell, with 2
    // becoming the character '2'. Points for the drop and the merge then cancel out in the
    // subtraction.
    plain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = static_cast<char>('0' + value);
    Lay(plain);
    const int withoutGem = mergeThree();
    EXPECT_EQ(withGem - withoutGem, 300);
}

// A flight can outlast its target, because dice are pooled and a pointer may soon stand for
// another piece. On arrival the diamond must therefore notice that the die has left the board or
// changed its value.
TEST_F(DiamondTest, ADiamondWhoseDieLeftTheBoardInFlightFadesAndFreezesNothing) {
    Lay({"3....", ".....", ".....", ".....", "....."});
    DiceItem* target = Die(0, 0);
    diamond()->DiamondFly(target);
    // Before it arrives the die is merged away and its pooled item comes back as the next piece.
    Frames(2);
    // Takes the die off the board first and then returns it to the pool, so the board does not
    // keep an item that the next deal hands out again.
    controller()->Graphic()->RemoveDiceItem(target);
    target->KillSelf();
    Deal({5});
    ASSERT_EQ(hand()->diceItems.size(), 1u);
    Frames(120);
    EXPECT_FALSE(hand()->diceItems[0]->isFrozen) << "the hand's die carries no diamond";
    for (DiceItem* dice : controller()->Graphic()->UsedDices()) EXPECT_FALSE(dice->isFrozen);
    EXPECT_FALSE(diamond()->diamond->gameObject().activeSelf());

    // A die merged into meanwhile (its value went up) gets none either.
    Lay({"3....", ".....", ".....", ".....", "....."});
    DiceItem* raised = Die(0, 0);
    diamond()->DiamondFly(raised);
    Frames(2);
    // The die stays in its cell and only rises from 3 to 4, so checking the position alone would
    // not catch this case.
    raised->SetValue(4, SealType::None, SealType::None, 0.0f);
    Frames(120);
    EXPECT_FALSE(raised->isFrozen);
}

// The gauge is filled first, so the zero in the other modes comes from the mode and not from an
// empty start.
TEST_F(DiamondTest, TheGaugeReadsEmptyInTheModesWithoutGems) {
    ScoreJustBelowTheDiamond();
    Frames(30);
    ASSERT_GT(diamond()->slider->fillAmount(), 0.9f);
    for (GameType type : {GameType::Mini_Collect, GameType::Mini_Chain}) {
        controller()->SetGameType(type);
        diamond()->RefreshAchievement();
        // Exactly zero with no frame in between: the refresh sets the gauge directly here, without
        // the gradual fill awaited above.
        EXPECT_EQ(diamond()->slider->fillAmount(), 0.0f);
    }
    controller()->SetGameType(GameType::MainGame);
}

}  // namespace
}  // namespace quell::testing
