/*
 * Checks the pools of effects and materials against a temporary folder of prefab and material
 * files. The fixture points the resources at that folder, registers the game types and restarts
 * the shared manager, so each test begins with fresh pools. The tests then follow an effect from
 * creation through collecting its parts, working out its duration, playing, release and reuse, and
 * do the same in short for materials.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/assets/AtlasManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Material.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/EffectPool.h"
#include "game/rules/MatObject.h"
#include "game/startup/GameTypes.h"
#include "tests/core/framework_support/AppFixture.h"
#include "tests/game/rules/TempEffectAssets.h"
#include "ui/layers/UIOrder.h"

namespace quell::testing {
namespace {

class EffectManagerTest : public AppFixture {
protected:
    // The assets member is built before this body runs, so the files are in place and the
    // resources root is switched by the time OnInit is called.
    EffectManagerTest() : assets(dataDir / "res") {
        RegisterGameTypes();
        // The manager is a singleton that outlives each test, so pools left from an earlier one
        // are dropped before the new start.
        effects().OnDestroy();
        effects().OnInit();
    }
    // This body runs before the assets member is destroyed, so the pools are gone before their
    // folder is deleted.
    ~EffectManagerTest() override { effects().OnDestroy(); }

    static EffectManager& effects() { return EffectManager::Instance(); }

    TempEffectAssets assets;
};

TEST_F(EffectManagerTest, AnEffectIsMadeOnceWithItsPartsCollected) {
    EffectComponent* glow = effects().GetEffect(EffectDefine::BRIGHT);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->path, "DiceGlowEffect");
    EXPECT_NE(glow->uiOrder.get(), nullptr);
    // A new effect still hangs under the inactive pool root; moving it into view is left to the
    // user, as the reuse test does with SetParent.
    EXPECT_EQ(glow->gameObject().parent(), effects().PoolRoot.get());
    EXPECT_FALSE(effects().PoolRoot->activeSelf());
    // Spark (not its sub-emitter), Off, and the nested part's own emitter stays with the part.
    ASSERT_EQ(glow->particles.size(), 2u);
    EXPECT_EQ(glow->particles[0]->gameObject().name(), "Spark");
    EXPECT_EQ(glow->particles[1]->gameObject().name(), "Off");
    ASSERT_EQ(glow->childs.size(), 1u);
    EXPECT_EQ(glow->childs[0]->particles.size(), 1u);
    EXPECT_EQ(glow->trailRenderers.size(), 1u);
    ASSERT_EQ(glow->canvasGroups.size(), 1u) << "the root's own alpha group";
    EXPECT_EQ(glow->canvasGroups[0].get(), glow->GetComponent<engine::CanvasGroup>());
    // Latest burst 0.3 + delay 0.25 + longest lifetime 2 + duration 1 + delay again 0.25.
    EXPECT_NEAR(glow->Duration, 3.8f, 1e-4f);

    int visited = 0;
    glow->ForEachParticleSystem([&](engine::ParticleSystem&) { ++visited; });
    // Spark and Off come from the effect's own list and Deep from the nested part Inner; Sub, an
    // emitter below Spark, is left out.
    EXPECT_EQ(visited, 3) << "its own emitters and those of its direct parts";
}

TEST_F(EffectManagerTest, AnEffectWithoutEmittersLastsNoTime) {
    // The Plain prefab lists no EffectComponent, yet one comes back, so it is supplied while the
    // effect is being made.
    EffectComponent* plain = effects().GetEffect("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->Duration, 0.0f);
    EXPECT_FLOAT_EQ(EffectComponent::GetDuration(nullptr, 2.0f), 0.0f);
}

TEST_F(EffectManagerTest, ReleasedEffectsAreReusedAndNewOnesMadeOnlyWhenNoneIsFree) {
    EffectComponent* a = effects().GetEffect(EffectDefine::BRIGHT);
    EffectComponent* b = effects().GetEffect(EffectDefine::BRIGHT);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    engine::GameObject* user = scene().CreateObject("User", nullptr, true);
    a->transform().SetParent(&user->transform(), false);
    effects().ReleaseEffect(a);
    effects().ReleaseEffect(b);
    EXPECT_EQ(a->gameObject().parent(), effects().PoolRoot.get()) << "parked again";
    EffectComponent* c = effects().GetEffect(EffectDefine::BRIGHT);
    EffectComponent* d = effects().GetEffect(EffectDefine::BRIGHT);
    // Either order of reuse is accepted, since the test does not fix which free effect the pool
    // hands out first. The total of 2 below proves that no third one was made.
    EXPECT_TRUE((c == a && d == b) || (c == b && d == a));
    EXPECT_EQ(effects().GetEffectPool(EffectDefine::BRIGHT)->pool->countAll(), 2);
    EXPECT_EQ(effects().GetEffect("Missing"), nullptr);
}

TEST_F(EffectManagerTest, DelayedTrailsShowOnceTheRunTimeReachesTheirDelay) {
    EffectComponent* glow = effects().GetEffect(EffectDefine::BRIGHT);
    engine::GameObject* user = scene().CreateObject("User", nullptr, true);
    glow->Init(&user->transform(), 3);
    EXPECT_EQ(glow->gameObject().layer(), 3);
    EXPECT_EQ(glow->gameObject().Find("Inner/Deep")->layer(), 3);
    engine::TrailRenderer* trail = glow->trailRenderers[0].get();
    glow->Play();
    EXPECT_FALSE(trail->enabled());
    EXPECT_TRUE(glow->particles[0]->isPlaying());
    // The delay in the prefab is 0.45 s. With frames of 0.1 s, four of them reach 0.4 and the
    // fifth reaches 0.5, which is when the trail turns on.
    Frames(4);
    EXPECT_FALSE(trail->enabled());
    Frames(1);
    EXPECT_TRUE(trail->enabled()) << "0.45 s reached";
    EXPECT_TRUE(glow->bInitEnd);

    glow->trailRenderDelayTimes = 0.0f;
    // Playing again sets the run time back to 0, and with no delay the trail is enabled inside
    // Play itself, without waiting for a frame.
    glow->Play();
    EXPECT_TRUE(trail->enabled()) << "no delay: shown at once";
    EXPECT_FLOAT_EQ(glow->runTime, 0.0f);

    glow->StopParticle();
    EXPECT_FALSE(glow->particles[0]->isEmitting());
}

TEST_F(EffectManagerTest, MaterialsArePooledCopiesAndAnythingElseGivesNone) {
    MatObject* a = effects().GetMat(MatDefine::BRIGHT);
    MatObject* b = effects().GetMat(MatDefine::BRIGHT);
    ASSERT_TRUE(a && b && a->mat && b->mat);
    EXPECT_NE(a->mat, b->mat) << "each user brightens its own copy";
    EXPECT_EQ(a->mat->effect(), engine::ShaderEffect::Brightness);
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_Brightness"), 1.25f);
    effects().ReleaseMat(a);
    // Since b is still in use, the released a is the one free object and must come back.
    EXPECT_EQ(effects().GetMat(MatDefine::BRIGHT), a);

    // Broken has a file without a shader and Missing has no file, but both give an object whose
    // mat is null. Callers must therefore test mat, whereas GetEffect returns null itself for an
    // unknown name.
    MatObject* broken = effects().GetMat("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->path, "Broken");
    EXPECT_EQ(broken->mat, nullptr);
    ASSERT_NE(effects().GetMat("Missing"), nullptr);
    EXPECT_EQ(effects().GetMat("Missing")->mat, nullptr);
}

}  // namespace
}  // namespace quell::testing
