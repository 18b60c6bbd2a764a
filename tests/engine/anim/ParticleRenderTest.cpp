/*
 * Renders small scenes off screen and compares single pixels with the colour expected there, for
 * particles, trails and mesh quads. The fixture puts one canvas on a screen as large as the render
 * target, so pixel coordinates can be worked out by hand. Tests build objects under that canvas,
 * advance the scene with Step or Steps, then call Render, which draws a frame and reads one pixel.
 * Further PixelAt calls read that same frame, so a change to the scene shows only after another
 * Render.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using anim_testing::SceneFixture;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr float kFrame = 0.125f;

::testing::AssertionResult Near(Color actual, Color expected) {
    // With channels from 0 to 1 this allows about 12 steps of 255. Alpha is not compared.
    constexpr float tolerance = 0.05f;
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << actual.ToHex() << ", expected about " << expected.ToHex();
}

// A 200 x 300 screen under one overlay canvas (canvas units = pixels); the centre is (100, 150).
class ParticleRenderTest : public ::testing::Test, protected SceneFixture {
protected:
    void SetUp() override {
        renderer = OffscreenRenderer::Create(200, 300);
        ASSERT_NE(renderer, nullptr);
        Screen::Set(200, 300);
        canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        UpdateCanvases(scene);  // world positions are screen positions from here on
    }
    // Screen is static state, so the 200 x 300 from SetUp is replaced here and cannot carry over
    // into later tests.
    void TearDown() override { Screen::Set(1080, 1920); }

    // One long-lived red square of 20 that leaves the centre upward at `speed`.
    ParticleSystem* Sparkle(GameObject* parent, float speed) {
        GameObject* obj = scene.CreateObject("Sparkle", parent, true);
        // Kept inactive during setup: the system plays on awake, so its settings must be in place
        // before SetActive(true).
        obj->SetActive(false);
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->main().startLifetime = 100.0f;
        ps->main().startSpeed = speed;
        ps->main().startSize = 20.0f;
        ps->main().startColor = kRed;
        ps->shape().angle = 0.0f;
        ps->emission().rateOverTime = 0.0f;
        ps->emission().bursts = {{0.0f, 1.0f, 1, 0.01f}};
        obj->SetActive(true);
        return ps;
    }
    Color Render(int x, int y) {
        renderer->RenderFrame(scene);
        return renderer->PixelAt(x, y);
    }

    std::unique_ptr<OffscreenRenderer> renderer;
    GameObject* canvas = nullptr;
};

TEST_F(ParticleRenderTest, AParticleIsDrawnWhereItIsAndMovesAtItsSpeed) {
    Sparkle(canvas, 40.0f);
    EXPECT_TRUE(Near(Render(100, 150), Color::Black())) << "nothing before the first step";
    Step(kFrame);
    EXPECT_TRUE(Near(Render(100, 150), kRed));
    // Half of 20 on either side of the centre puts the edges at x = 90 and 110, so 108 is covered
    // and 113 is not.
    EXPECT_TRUE(Near(renderer->PixelAt(108, 158), kRed));
    EXPECT_TRUE(Near(renderer->PixelAt(113, 150), Color::Black()));
    Steps(8, kFrame);  // one second at 40 a second
    // The particle is born in the first step with age 0, so nine steps give it 1 s of movement:
    // 150 + 40 = 190, and the square spans 180 to 200.
    EXPECT_TRUE(Near(Render(100, 190), kRed));
    EXPECT_TRUE(Near(renderer->PixelAt(100, 170), Color::Black()));
}

TEST_F(ParticleRenderTest, ParticlesSortAmongCanvasesByTheirOwnOrder) {
    ParticleSystem* ps = Sparkle(canvas, 0.0f);
    GameObject* over = scene.CreateObject("Over", canvas, true);
    auto* nested = over->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    GameObject* cover = scene.CreateObject("Cover", over, true);
    cover->rectTransform()->SetSizeDelta({40, 40});
    cover->AddComponent<Image>()->SetColor(kBlue);
    Step(kFrame);
    EXPECT_TRUE(Near(Render(100, 150), kBlue));
    // 10 beats the nested canvas's 5, so the particle hidden under the blue cover now comes out on
    // top, without another step.
    ps->renderer()->SetSortingOrder(10);
    EXPECT_TRUE(Near(Render(100, 150), kRed));

    const std::vector<DrawItem> items = CollectDrawOrder(scene);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.back().graphic.get(), ps->renderer());
    EXPECT_EQ(items.back().sortingOrder, 10);
    EXPECT_FALSE(ps->renderer()->raycastTarget());
}

TEST_F(ParticleRenderTest, AMaskAboveClipsTheParticles) {
    GameObject* holder = scene.CreateObject("Holder", canvas, true);
    holder->rectTransform()->SetSizeDelta({60, 60});
    holder->AddComponent<RectMask2D>();
    Sparkle(holder, 30.0f);
    Step(kFrame);
    EXPECT_TRUE(Near(Render(100, 150), kRed));
    Steps(8, kFrame);  // the square now spans 170..190, the mask ends at 180
    EXPECT_TRUE(Near(Render(100, 185), Color::Black())) << "outside the mask";
    EXPECT_TRUE(Near(renderer->PixelAt(100, 175), kRed)) << "the part inside still shows";
}

TEST_F(ParticleRenderTest, ATrailFollowsItsObjectUntilCleared) {
    GameObject* head = scene.CreateObject("Head", canvas, true);
    auto* trail = head->AddComponent<TrailRenderer>();
    trail->SetStartWidth(10.0f);
    trail->SetEndWidth(10.0f);
    trail->SetStartColor(kGreen);
    trail->SetEndColor(kGreen);
    trail->SetMinVertexDistance(1.0f);
    // Seven stops 20 apart, well over the minimum distance of 1, so each step lays one position.
    // On screen the trail runs from x = 40 to 160 and, being 10 wide, from y = 145 to 155.
    for (int x = -60; x <= 60; x += 20) {
        head->rectTransform()->SetAnchoredPosition({static_cast<float>(x), 0.0f});
        Step(kFrame);
    }
    EXPECT_EQ(trail->positionCount(), 7);

    EXPECT_TRUE(Near(Render(100, 150), kGreen));
    EXPECT_TRUE(Near(renderer->PixelAt(55, 152), kGreen));
    EXPECT_TRUE(Near(renderer->PixelAt(100, 160), Color::Black()));
    EXPECT_TRUE(Near(renderer->PixelAt(30, 150), Color::Black()));

    trail->SetTime(0.5f);  // at 1 s the positions laid by 0.5 s fall away
    Step(kFrame);
    EXPECT_EQ(trail->positionCount(), 3);  // laid at 0.625, 0.75 and 0.875 s
    // The three positions left are at x = 120, 140 and 160 on screen, so 55 is bare again.
    EXPECT_TRUE(Near(Render(55, 150), Color::Black()));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Step(kFrame);
    // 150 lay inside the remaining trail, so black here shows that Clear removed it.
    EXPECT_TRUE(Near(Render(150, 150), Color::Black()));
}

TEST_F(ParticleRenderTest, AMeshRendererDrawsItsQuad) {
    GameObject* obj = scene.CreateObject("Glow", canvas, true);
    auto* mesh = obj->AddComponent<MeshRenderer>();
    mesh->SetSize({30, 30});
    mesh->SetColor(kBlue);
    // The quad covers 85 to 115 by 135 to 165, so (110, 160) is near its corner.
    EXPECT_TRUE(Near(Render(110, 160), kBlue));
    EXPECT_TRUE(Near(renderer->PixelAt(120, 150), Color::Black()));
    mesh->SetEnabled(false);
    EXPECT_TRUE(Near(Render(100, 150), Color::Black()));
}

}  // namespace
}  // namespace engine
