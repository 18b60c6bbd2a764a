/*
 * Checks that a die borrows its glow, brightness material and magnet effect from the EffectManager
 * pools once, however often the effect is started, and gives them back when it stops or is killed.
 * The tests compare the pointers held by the die with the pools' active counts, so both a double
 * loan and a missing return show up. The manager is a singleton and is rebuilt for each test
 * against temporary assets.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/EffectManager.h"
#include "game/rules/EffectPool.h"
#include "game/rules/MatObject.h"
#include "game/rules/MatPool.h"
#include "tests/game/board/BoardPieceScene.h"
#include "tests/game/rules/TempEffectAssets.h"
#include "ui/effects/UGUIColorEffect.h"

namespace quell::testing {
namespace {

// The order is deliberate: assets is built in the initialiser list, so the resources exist when
// OnInit runs. On the way out the destructor's body shuts the manager down before the member
// assets is destroyed.
class DiceEffectsTest : public BoardPieceScene {
protected:
    DiceEffectsTest() : assets(dataDir / "res") {
        effects().OnDestroy();
        effects().OnInit();
    }
    ~DiceEffectsTest() override { effects().OnDestroy(); }

    static EffectManager& effects() { return EffectManager::Instance(); }
    // Counts the items currently lent out, not the size of the pool; the effect needs to have a
    // pool by that name.
    static int InUse(const char* effect) { return effects().GetEffectPool(effect)->pool->countActive(); }

    TempEffectAssets assets;
};

// The second PlayBright has to find the first loan and keep it. A fresh loan would overwrite the
// pointers and leave one item that no die could return.
TEST_F(DiceEffectsTest, BrighteningTwiceBorrowsOneMaterialAndOneGlow) {
    DiceItem* dice = MakeDice();
    dice->StopBright();  // nothing held: nothing happens
    EXPECT_EQ(dice->view->ImgDice->material(), nullptr);

    dice->PlayBright();
    MatObject* bright = dice->brightObject.get();
    EffectComponent* glow = dice->glowEffect.get();
    ASSERT_TRUE(bright && glow);
    dice->PlayBright();
    EXPECT_EQ(dice->brightObject.get(), bright);
    EXPECT_EQ(dice->glowEffect.get(), glow);
    EXPECT_EQ(InUse("DiceGlowEffect"), 1);
    EXPECT_EQ(effects().GetMatPool("BrightnessMat")->pool->countActive(), 1);
    EXPECT_EQ(dice->view->ImgDice->material(), bright->mat);
    // The material is set in two places, on the image and in the colour effect, and both have to
    // name the borrowed one.
    EXPECT_EQ(dice->view->ColorEffect->imageMat, bright->mat);
    EXPECT_EQ(glow->gameObject().parent(), dice->view->EffectRoot.get());
    Frames(3);
    EXPECT_LT(glow->canvasGroups[0]->alpha(), 1.0f) << "the glow breathes";

    dice->StopBright();
    EXPECT_FALSE(dice->brightObject);
    EXPECT_FALSE(dice->glowEffect);
    EXPECT_EQ(dice->view->ImgDice->material(), nullptr);
    // The plain pointer may still be read after the stop because the glow is not destroyed, only
    // moved back under the pool's root.
    EXPECT_EQ(glow->gameObject().parent(), effects().PoolRoot.get());
    EXPECT_EQ(InUse("DiceGlowEffect"), 0);
    EXPECT_EQ(effects().GetMatPool("BrightnessMat")->pool->countActive(), 0);
    dice->StopBright();
}

// Passing false has two meanings: without a loan it does nothing, with one it only stops the
// particles and keeps the effect for the next true. Giving it back is left to
// StopMagnetWillOnEffect.
TEST_F(DiceEffectsTest, AMagnetTargetHoldsItsEffectUntilThePreviewEnds) {
    DiceItem* dice = MakeDice();
    dice->PlayMagnetWillOnEffect(false);
    EXPECT_FALSE(dice->magnetEffect) << "not a target: nothing borrowed";
    dice->PlayMagnetWillOnEffect(true);
    EffectComponent* magnet = dice->magnetEffect.get();
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->gameObject().parent(), dice->view->EffectRoot.get());
    EXPECT_TRUE(magnet->particles[0]->isEmitting());
    dice->PlayMagnetWillOnEffect(false);
    EXPECT_EQ(dice->magnetEffect.get(), magnet);
    EXPECT_FALSE(magnet->particles[0]->isEmitting());
    dice->PlayMagnetWillOnEffect(true);
    EXPECT_EQ(dice->magnetEffect.get(), magnet);
    EXPECT_EQ(InUse("MagnetEffect"), 1);
    dice->StopMagnetWillOnEffect();
    EXPECT_FALSE(dice->magnetEffect);
    EXPECT_EQ(InUse("MagnetEffect"), 0);
}

// Neither stop method is called here, so KillSelf itself has to clear the loans; otherwise a
// pooled die would come back still holding them.
TEST_F(DiceEffectsTest, AKilledDieGivesBackWhatItBorrowed) {
    DiceItem* dice = MakeDice();
    dice->PlayBright();
    dice->PlayMagnetWillOnEffect(true);
    dice->KillSelf();
    EXPECT_FALSE(dice->magnetEffect);
    EXPECT_FALSE(dice->glowEffect);
    EXPECT_FALSE(dice->brightObject);
    EXPECT_EQ(InUse("DiceGlowEffect"), 0);
    EXPECT_EQ(page->removed.size(), 1u);
}

}  // namespace
}  // namespace quell::testing
