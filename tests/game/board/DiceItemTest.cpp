#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "core/assets/AtlasManager.h"
#include "core/events/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "tests/game/board/BoardPieceScene.h"

namespace quell::testing {
namespace {

// Faces are compared as sprite pointers, which works because the atlas returns the same object for
// the same name.
class DiceItemTest : public BoardPieceScene {
protected:
    static std::shared_ptr<const engine::Sprite> Face(DiceItem* dice) {
        return dice->view->ImgDice->sprite();
    }
    static std::shared_ptr<const engine::Sprite> Pips(int n) {
        return AtlasManager::Instance().GetSprite("Dice1", "Dice" + std::to_string(n));
    }
    bool Shaking(DiceItem* dice) const { return dice->view->Anim->GetBool("Shake"); }
};

// The flags in each case are the whole expectation: ice and chain appear as the seal says, and the
// breaking effects, the mask and the test text stay hidden for a new die.
TEST_F(DiceItemTest, ANewDieShowsExactlyTheOverlaysOfItsSeal) {
    struct Case {
        SealType seal;
        bool ice, chain;
    };
    for (Case c : {Case{SealType::None, false, false}, Case{SealType::IceSeal, true, false},
                   Case{SealType::ChainSeal, false, true}, Case{SealType::IceAndChainSeal, true, true}}) {
        DiceItem* dice = MakeDice();
        dice->SetValue(4, c.seal, SealType::None, 0.0f);
        SCOPED_TRACE(static_cast<int>(c.seal));
        EXPECT_EQ(dice->number, 4);
        EXPECT_EQ(Face(dice), Pips(4));
        EXPECT_EQ(Shown(dice, "ice"), c.ice);
        EXPECT_EQ(Shown(dice, "chain"), c.chain);
        EXPECT_FALSE(Shown(dice, "ChainDie"));
        EXPECT_FALSE(Shown(dice, "IceBroke"));
        EXPECT_FALSE(Shown(dice, "Mask"));
        EXPECT_FALSE(Shown(dice, "TetTest"));
    }
    // Guards the face check above: with the atlas missing, both sides could be null and would
    // compare as equal.
    ASSERT_NE(Pips(4), nullptr) << "the dice atlas of skin 1 is part of the game's resources";
}

TEST_F(DiceItemTest, BreakingTheIceLeavesTheFaceAndTheChain) {
    DiceItem* dice = MakeDice();
    dice->SetValue(3, SealType::IceAndChainSeal, SealType::None, 0.0f);
    // Number and face are made to disagree, so a redraw by mistake would show a 5 instead of the
    // 3.
    dice->number = 5;  // the face must not follow: only the ice changes
    dice->PlaySealIceToNone();
    EXPECT_FALSE(Shown(dice, "ice"));
    EXPECT_TRUE(Shown(dice, "IceBroke"));
    EXPECT_TRUE(Shown(dice, "chain"));
    EXPECT_EQ(Face(dice), Pips(3));
    Frames(11);
    EXPECT_FALSE(Shown(dice, "IceBroke")) << "the breaking ice goes after a second";
    EXPECT_TRUE(Shown(dice, "chain"));

    // The hammer's delayed form waits before the ice breaks.
    DiceItem* late = MakeDice();
    late->SetValue(2, SealType::IceSeal, SealType::None, 0.0f);
    // The third argument is the seal being left and the last one the delay. Five frames are about
    // 0.5 s, short of 0.65, so the ice is still there; three more bring it to about 0.8 and the
    // ice has broken.
    late->SetValue(2, SealType::None, SealType::IceSeal, 0.65f);
    Frames(5);
    EXPECT_TRUE(Shown(late, "ice"));
    Frames(3);
    EXPECT_FALSE(Shown(late, "ice"));
    EXPECT_TRUE(Shown(late, "IceBroke"));
}

TEST_F(DiceItemTest, ChainBreaksShowForASecond) {
    DiceItem* dice = MakeDice();
    dice->SetValue(6, SealType::IceAndChainSeal, SealType::None, 0.0f);
    dice->PlaySealAllToIce();
    EXPECT_TRUE(Shown(dice, "ice"));
    EXPECT_FALSE(Shown(dice, "chain"));
    EXPECT_TRUE(Shown(dice, "ChainDie"));
    Frames(11);
    EXPECT_FALSE(Shown(dice, "ChainDie"));
}

// A chain takes the merge in the die's place: the centre loses the chain, keeps its 3 and is not
// removed.
TEST_F(DiceItemTest, AChainSealedCentreLosesItsChainWithoutShakingAndKeepsItsValue) {
    DiceItem* centre = MakeDice();
    PlaceOnBoard(centre, 1, 1, 3);
    centre->sealType = SealType::ChainSeal;
    centre->SetValue(3, SealType::ChainSeal, SealType::None, 0.0f);

    centre->PlayMergeSelf(false);
    EXPECT_FALSE(Shaking(centre));
    // The field changes at once, while the chain overlay goes only some frames later, so rules
    // that read sealType see the new state before the picture does.
    EXPECT_EQ(centre->sealType, SealType::None);
    EXPECT_TRUE(Shown(centre, "ChainDie"));
    EXPECT_EQ(centre->transform()->parent(), animLayer->rectTransform()) << "lifted above the other dice";
    EXPECT_EQ(page->puffs, std::vector<DiceItem*>{centre});

    Frames(3);
    EXPECT_FALSE(Shown(centre, "chain"));
    EXPECT_EQ(centre->number, 3);
    EXPECT_EQ(page->graphic.GetSlotItem(1, 1)->number, 3);
    Frames(2);
    // The die was moved to the animation layer for the effect and must be back under its own cell,
    // at the cell's position, when it ends.
    engine::RectTransform* cell = page->graphic.GetDiceLayerItem(1, 1).get();
    EXPECT_EQ(centre->transform()->parent(), cell);
    EXPECT_NEAR(centre->transform()->position().x, cell->position().x, 1e-3f);
    EXPECT_NEAR(centre->transform()->position().y, cell->position().y, 1e-3f);
    EXPECT_TRUE(page->removed.empty());
}

// A merge takes off one layer: the chain goes and the ice stays, first in the field and then in
// the overlays.
TEST_F(DiceItemTest, AnIceAndChainCentreKeepsItsIce) {
    DiceItem* centre = MakeDice();
    PlaceOnBoard(centre, 0, 1, 2);
    centre->sealType = SealType::IceAndChainSeal;
    centre->SetValue(2, SealType::IceAndChainSeal, SealType::None, 0.0f);
    centre->PlayMergeSelf(false);
    EXPECT_EQ(centre->sealType, SealType::IceSeal);
    EXPECT_FALSE(Shaking(centre));
    Frames(3);
    EXPECT_TRUE(Shown(centre, "ice"));
    EXPECT_FALSE(Shown(centre, "chain"));
    EXPECT_TRUE(Shown(centre, "ChainDie"));
}

TEST_F(DiceItemTest, AFrozenCentreThatMergesShowsTheOrdinaryFaceOfItsNewValue) {
    DiceItem* centre = MakeDice();
    PlaceOnBoard(centre, 0, 0, 4);
    centre->isFrozen = true;
    centre->SetValue(4, SealType::None, SealType::None, 0.0f);
    EXPECT_EQ(Face(centre), AtlasManager::Instance().GetSprite("Dice_Frozen", "DX_4"));

    // PlayMergeSelf plays the result of a merge and does not work it out, so the caller has to
    // raise the number beforehand.
    centre->number = 5;  // the merge raises the centre before it plays
    centre->PlayMergeSelf(false);
    EXPECT_TRUE(Shaking(centre));
    EXPECT_EQ(page->graphic.GetSlotItem(0, 0)->number, 4) << "the slot follows 0.2 s in";
    Frames(3);
    // The merge ends the frozen state; otherwise the redraw would take the frozen face for 5 and
    // not the ordinary one.
    EXPECT_FALSE(centre->isFrozen);
    EXPECT_FALSE(Shaking(centre));
    EXPECT_EQ(Face(centre), Pips(5));
    EXPECT_EQ(page->graphic.GetSlotItem(0, 0)->number, 5);
}

// True marks a centre that has reached the top value. The board forgets it at once, so the cell
// counts as free while the die is still seen, and only later is it hidden and pooled.
TEST_F(DiceItemTest, ACentreAtTheMaximumLeavesTheBoardAndGoesBackToThePool) {
    DiceItem* centre = MakeDice();
    PlaceOnBoard(centre, 1, 0, 6);
    centre->PlayMergeSelf(true);
    EXPECT_EQ(page->graphic.GetDiceItem(1, 0), nullptr);
    EXPECT_EQ(page->graphic.GetSlotItem(1, 0)->number, 0);
    EXPECT_EQ(page->puffs.size(), 1u);
    Frames(3);
    EXPECT_FALSE(centre->activeSelf()) << "hidden at 0.2 s";
    EXPECT_TRUE(page->removed.empty());
    Frames(2);
    EXPECT_EQ(page->removed, std::vector<DiceItem*>{centre});
    // The pooled die is back to zero in number, row and column, so the next user finds no trace of
    // its old cell.
    EXPECT_EQ(centre->number, 0);
    EXPECT_EQ(centre->row, 0);
    EXPECT_EQ(centre->col, 0);
}

// The neighbour is shrunk for the flight, so KillSelf has to restore its scale or the next piece
// from the pool would come out at 0.8.
TEST_F(DiceItemTest, ANeighbourFliesToTheCentreAndIsKilled) {
    DiceItem* neighbour = MakeDice();
    PlaceOnBoard(neighbour, 0, 1, 2);
    SlotItem* centre = page->graphic.GetSlotItem(1, 1);
    neighbour->PlayMergeToSlot(centre, false);
    EXPECT_EQ(neighbour->transform()->parent(), animLayer->rectTransform());
    EXPECT_FLOAT_EQ(neighbour->transform()->localScale().x, 0.8f);
    Frames(2);
    EXPECT_TRUE(page->removed.empty());
    Frames(1);
    EXPECT_EQ(page->removed, std::vector<DiceItem*>{neighbour}) << "killed 0.26 s in";
    EXPECT_FLOAT_EQ(neighbour->transform()->localScale().x, 1.0f);
}

// An index of -1 turns the same way as 0; index 1 mirrors it by the same angle.
TEST_F(DiceItemTest, ShakesTurnOneWayForTheFirstBlockerAndTheOtherWayForTheRest) {
    DiceItem* first = MakeDice();
    DiceItem* second = MakeDice();
    DiceItem* before = MakeDice();
    first->PlayShake(0);
    second->PlayShake(1);
    before->PlayShake(-1);
    Frames(1);
    const float z0 = first->transform()->localEulerAngles().z;
    const float z1 = second->transform()->localEulerAngles().z;
    // Angles are read from 0 to 360, so a small turn the other way looks large: 355 becomes -5 and
    // can be compared with +5.
    auto signedAngle = [](float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; };
    EXPECT_GT(std::abs(signedAngle(z0)), 0.01f);
    EXPECT_NEAR(signedAngle(z0), -signedAngle(z1), 1e-3f);
    EXPECT_NEAR(signedAngle(before->transform()->localEulerAngles().z), signedAngle(z0), 1e-3f);
    Frames(6);
    EXPECT_NEAR(signedAngle(first->transform()->localEulerAngles().z), 0.0f, 1e-3f) << "springs back";
}

TEST_F(DiceItemTest, ADroppedDieSettlesOnItsCell) {
    DiceItem* dice = MakeDice();
    PlaceOnBoard(dice, 0, 1, 3);
    dice->transform()->SetLocalPosition(glm::vec3(300.0f, -200.0f, 0.0f));
    // The target is far from the cell on purpose: the die still ends at the local origin of its
    // parent, so the position passed in does not decide where it settles.
    dice->PlayToTargetPosition(glm::vec3(999.0f));
    Frames(2);
    EXPECT_NEAR(glm::length(dice->transform()->localPosition()), 0.0f, 1e-3f);
}

// The die stays in use while it shakes: after six frames, about 0.6 s, nothing has been removed,
// and two more take it past 0.7 s.
TEST_F(DiceItemTest, AHammeredDieShakesAndThenGoesBackToThePool) {
    DiceItem* dice = MakeDice();
    PlaceOnBoard(dice, 1, 1, 4);
    const glm::vec2 at = dice->transform()->anchoredPosition();
    dice->PlayBreakEffect();
    Frames(2);
    EXPECT_GT(glm::length(dice->transform()->anchoredPosition() - at), 0.0f);
    Frames(4);
    EXPECT_TRUE(page->removed.empty());
    Frames(2);
    EXPECT_EQ(page->removed, std::vector<DiceItem*>{dice}) << "0.7 s in";
}

// Two stages in a row: the hop is finished and the die back at its height while it is opaque at
// the start, and the alpha is zero only after the later frames.
TEST_F(DiceItemTest, AFadingDieHopsInPlaceAndThenTurnsClear) {
    DiceItem* dice = MakeDice();
    PlaceOnBoard(dice, 0, 0, 2);
    const glm::vec3 at = dice->transform()->position();
    dice->SetFadeout();
    Frames(3);
    EXPECT_GT(dice->transform()->position().y, at.y);
    EXPECT_FLOAT_EQ(dice->view->ImgDice->color().a, 1.0f);
    Frames(7);
    EXPECT_NEAR(dice->transform()->position().y, at.y, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(dice->view->ImgDice->color().a, 0.0f);
}

// Sets as many fields as it can to unusual values first, so that a reset left out of KillSelf
// would be seen.
TEST_F(DiceItemTest, KillSelfResetsTheDieAndHandsItToThePage) {
    DiceItem* dice = MakeDice();
    PlaceOnBoard(dice, 1, 1, 5);
    dice->isFrozen = true;
    dice->sealType = SealType::IceSeal;
    dice->SetMask(true);
    dice->view->ImgDice->SetColor(engine::Color{0.5f, 0.4f, 0.3f, 0.2f});
    dice->PlayHammerWillOnEffect();
    // Lets the preview's shake get going, so that there is a running animation for KillSelf to
    // stop.
    Frames(1);
    dice->KillSelf();
    EXPECT_EQ(dice->row, 0);
    EXPECT_EQ(dice->col, 0);
    EXPECT_EQ(dice->number, 0);
    EXPECT_FALSE(dice->isFrozen);
    EXPECT_EQ(dice->sealType, SealType::IceSeal) << "the next creation sets the seal";
    EXPECT_FALSE(Shown(dice, "Mask"));
    EXPECT_FLOAT_EQ(dice->transform()->localScale().x, 1.0f);
    const engine::Color face = dice->view->ImgDice->color();
    EXPECT_FLOAT_EQ(face.a, 1.0f);
    // Only the alpha is restored; the tint set above stays, as the red of 0.5 shows.
    EXPECT_FLOAT_EQ(face.r, 0.5f);
    EXPECT_FALSE(dice->view->Anim->enabled());
    EXPECT_EQ(page->removed, std::vector<DiceItem*>{dice});
    const glm::vec3 at = dice->transform()->position();
    Frames(5);
    EXPECT_EQ(dice->transform()->position(), at) << "no shake left running";
}

// Stopping must undo both the 1.1 scale and the shake's offset, since it may catch the die
// anywhere in its swing.
TEST_F(DiceItemTest, TheHammerPreviewEndsBackOnTheSlot) {
    DiceItem* dice = MakeDice();
    PlaceOnBoard(dice, 1, 0, 2);
    dice->PlayHammerWillOnEffect();
    Frames(3);
    EXPECT_NEAR(dice->transform()->localScale().x, 1.1f, 1e-4f);
    dice->StopHammerWillOnEffect();
    Frames(2);
    const glm::vec3 slot = page->graphic.GetSlotItem(1, 0)->transform()->position();
    EXPECT_NEAR(dice->transform()->position().x, slot.x, 1e-3f);
    EXPECT_NEAR(dice->transform()->position().y, slot.y, 1e-3f);
    EXPECT_NEAR(dice->transform()->localScale().x, 1.0f, 1e-4f);
}

// After the skin change the overlay and the seal field disagree: the chain is no longer drawn, yet
// sealType still says ChainSeal. Code that needs the seal has to read the field and not the
// picture.
TEST_F(DiceItemTest, SkinAndStyleChangesRedrawTheFace) {
    DiceItem* dice = MakeDice();
    dice->sealType = SealType::ChainSeal;
    dice->SetValue(2, SealType::ChainSeal, SealType::None, 0.0f);
    EventManager::TriggerEvent<bool>("ON_DICE_STYLE_CHANGED", true);
    EXPECT_TRUE(dice->isNumberStyle);
    EXPECT_TRUE(Shown(dice, "chain")) << "a style change keeps the seal overlays";
    EventManager::TriggerEvent<int>("ON_DICE_SKIN_CHANGED", 2);
    EXPECT_EQ(dice->skinId, 2);
    EXPECT_FALSE(Shown(dice, "chain")) << "a skin change redraws without seal";
    EXPECT_EQ(dice->sealType, SealType::ChainSeal);
}

}  // namespace
}  // namespace quell::testing
