/*
 * Checks a single board slot, and the slot panel's background, without playing a round. The
 * fixture supplies the slots and the page, and the tests call a slot directly and read the images
 * of its view. Effects that run over time are checked both straight after the call and after a few
 * frames, since flags change at once while colours and nodes follow.
 */
#include <gtest/gtest.h>

#include "core/async/AsyncProcessorManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPanel.h"
#include "tests/game/board/BoardPieceScene.h"
#include "ui/look/UIAtlasImage.h"

namespace quell::testing {
namespace {

// The shortcuts all go to the first slot. They read the view anew on each call, so they hold no
// pointers of their own.
class SlotItemTest : public BoardPieceScene {
protected:
    SlotItem* slot() { return slots.front(); }
    engine::Image* Flush() { return slot()->view->RedFlush.get(); }
    engine::Image* Skin() { return slot()->view->ImgSkin->GetComponent<engine::Image>(); }
};

TEST_F(SlotItemTest, ABoundSlotShowsTheSettingsSkinAndHidesItsCovers) {
    EXPECT_EQ(slot()->skinId, 1);
    EXPECT_EQ(slot()->view->ImgSkin->atlasName(), "Dice1");
    EXPECT_NE(Skin()->sprite(), nullptr);
    EXPECT_FALSE(slot()->view->Mask->activeSelf());
    slot()->SetMask(true);
    EXPECT_TRUE(slot()->view->Mask->activeSelf());
    slot()->number = 4;
    // Kill returns the slot to empty: number 0 and the mask off, whatever was set before.
    slot()->Kill();
    EXPECT_EQ(slot()->number, 0);
    EXPECT_FALSE(slot()->view->Mask->activeSelf());
}

TEST_F(SlotItemTest, ChangingToTheSkinShownLoadsNothing) {
    slot()->ChangeSkin(2);
    EXPECT_EQ(slot()->view->ImgSkin->atlasName(), "Dice2");
    // The sprite is removed by hand as a probe: asking for skin 2 again leaves it null, so nothing
    // was loaded, while skin 3 brings a sprite back.
    Skin()->SetSprite(nullptr);
    slot()->ChangeSkin(2);
    EXPECT_EQ(Skin()->sprite(), nullptr);
    slot()->ChangeSkin(3);
    EXPECT_NE(Skin()->sprite(), nullptr);
}

TEST_F(SlotItemTest, TheLandingHighlightRunsOnceAndFadesOut) {
    // Stopping a highlight that never started must neither show the image nor start a fade.
    slot()->StopDiceWilOnEffect();
    EXPECT_FALSE(Flush()->gameObject().activeSelf()) << "nothing to stop";
    EXPECT_FALSE(engine::tweens::IsTweening(Flush()));

    slot()->PlayDiceWillOnEffect();
    // Other tweens may be running, so the count is compared with itself and not with 1. A second
    // Play must not stack another loop on the image.
    const std::size_t running = engine::TweenEngine::Instance().activeCount();
    slot()->PlayDiceWillOnEffect();
    EXPECT_EQ(engine::TweenEngine::Instance().activeCount(), running) << "one looping tween";
    EXPECT_TRUE(slot()->isFading);
    EXPECT_TRUE(Flush()->gameObject().activeSelf());
    Frames(2);
    EXPECT_GT(Flush()->color().a, 0.5f);

    slot()->StopDiceWilOnEffect();
    // The flag drops at once, but the image is switched off only when its fade has ended.
    EXPECT_FALSE(slot()->isFading);
    Frames(3);
    EXPECT_FALSE(Flush()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Flush()->color().a, 0.0f);
    EXPECT_FALSE(engine::tweens::IsTweening(Flush()));
}

TEST_F(SlotItemTest, AShakeHidesTheBackgroundForHalfASecond) {
    slot()->PlayShake();
    EXPECT_FLOAT_EQ(Skin()->color().a, 0.0f);
    // A non-zero handle means that the restoring timer is pending. The background is still hidden
    // after four frames and back after six.
    EXPECT_NE(slot()->timer, 0u);
    Frames(4);
    EXPECT_FLOAT_EQ(Skin()->color().a, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(Skin()->color().a, 1.0f);
}

TEST_F(SlotItemTest, HitTestsFindTheSlotUnderAPoint) {
    SlotItem* a = page->graphic.GetSlotItem(0, 0);
    SlotItem* b = page->graphic.GetSlotItem(0, 1);
    // Off centre by 50 in both directions, yet still within this slot and outside its neighbour.
    const glm::vec3 inB = b->transform()->position() + glm::vec3(50.0f, -50.0f, 0.0f);
    EXPECT_TRUE(b->IsVecInArea(inB));
    EXPECT_FALSE(a->IsVecInArea(inB));
    DiceItem* dice = MakeDice();
    dice->transform()->SetPosition(a->transform()->position());
    EXPECT_TRUE(a->IsDiceInArea(dice));
    EXPECT_FALSE(b->IsDiceInArea(dice));
    EXPECT_TRUE(a->IsTransfromInArea(dice->transform()));
    // A null die is a miss, not a crash.
    EXPECT_FALSE(a->IsDiceInArea(nullptr));
}

TEST_F(SlotItemTest, BoardBackgroundsOfHighSkinsShareSkinTwosAtlas) {
    engine::GameObject* layout = scene().CreateObject("Layout", boardRoot, true);
    auto* panel = layout->AddComponent<SlotPanel>();
    auto* background = layout->AddComponent<UIAtlasImage>();
    layout->AddComponent<engine::Image>();
    panel->ImgBoardBG = engine::Ref<UIAtlasImage>(background);
    // Skin 5 has its background taken from Dice2, whereas skin 1 uses the atlas of its own number.
    panel->ChangeSkin(5);
    EXPECT_EQ(background->atlasName(), "Dice2");
    panel->ChangeSkin(1);
    EXPECT_EQ(background->atlasName(), "Dice1");
}

}  // namespace
}  // namespace quell::testing
