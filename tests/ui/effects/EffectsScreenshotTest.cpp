#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "ui/effects/OutlineEx.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/effects/UGUIGrey.h"

namespace quell {
namespace {

using engine::Color;

::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.04f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << actual.ToHex() << ", expected about " << expected.ToHex();
}

// A 300 x 200 screen with one overlay canvas: a flow-lit image top left, a greyed red image top
// right and an outlined label below them.
class EffectsScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = engine::OffscreenRenderer::Create(300, 200);
        ASSERT_NE(renderer, nullptr);
        renderer->SetClearColor(Color::Black());
        engine::Screen::Set(300, 200);
        canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Screen::Set(1080, 1920); }

    engine::GameObject* Place(const char* name, glm::vec2 pos, glm::vec2 size) {
        engine::GameObject* obj = scene.CreateObject(name, canvas, true);
        obj->rectTransform()->SetAnchoredPosition(pos);
        obj->rectTransform()->SetSizeDelta(size);
        return obj;
    }
    // Pixels of the label's band that are about `colour`.
    int Count(Color colour) const {
        int n = 0;
        for (int y = 10; y < 90; ++y)
            for (int x = 10; x < 290; ++x)
                if (Near(renderer->PixelAt(x, y), colour, 0.15f)) ++n;
        return n;
    }

    engine::Scene scene;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::GameObject* canvas = nullptr;
};

TEST_F(EffectsScreenshotTest, FlowLightGreyAndOutlineShowOnScreen) {
    engine::GameObject* lit = Place("Lit", {-80, 40}, {120, 80});  // x 10..130, y 100..180
    lit->AddComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.6f});
    auto* light = lit->AddComponent<UGUIFlowlight>();
    light->SetMat(engine::Material::Create("flow light"));
    light->SetMoveTime(0.5f);  // the band's centre crosses the image's centre

    engine::GameObject* greyed = Place("Greyed", {80, 40}, {100, 80});  // x 180..280
    greyed->AddComponent<engine::Image>()->SetColor({1, 0, 0});
    greyed->AddComponent<UGUIGrey>()->SetGrey();

    const bool font = engine::Resources::LoadFont("") != nullptr;
    engine::GameObject* label = Place("Label", {0, -50}, {280, 80});  // y 10..90
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("QUELL");
    text->SetFontSize(48);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    auto* outline = label->AddComponent<OutlineEx>();
    outline->OutlineWidth = 3;
    outline->OutlineColor = {1, 0, 0, 1};

    renderer->RenderFrame(scene);
    const testing::TempFolder folder;
    const std::filesystem::path png = folder / "effects.png";
    ASSERT_TRUE(renderer->SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);

    const Color band = renderer->PixelAt(70, 140);
    EXPECT_GT(band.r, 0.6f);  // yellow light added over the blue
    EXPECT_GT(band.g, 0.6f);
    EXPECT_TRUE(Near(renderer->PixelAt(16, 140), {0.2f, 0.2f, 0.6f}));
    EXPECT_TRUE(Near(renderer->PixelAt(125, 140), {0.2f, 0.2f, 0.6f}));
    EXPECT_TRUE(Near(renderer->PixelAt(230, 140), {0.3f, 0.3f, 0.3f}));
    EXPECT_TRUE(Near(renderer->PixelAt(295, 140), Color::Black()));

    ASSERT_TRUE(font) << "no default font: scripts/setup installs it";
    const int outlined = Count({1, 0, 0});
    EXPECT_GT(outlined, 100);
    EXPECT_GT(Count(Color::White()), 100);
    // Without the effect's data the outline shader draws no outline (its width is 0).
    scene.DestroyImmediate(outline);
    text->SetVerticesDirty();
    renderer->RenderFrame(scene);
    EXPECT_EQ(Count({1, 0, 0}), 0);
}

}  // namespace
}  // namespace quell
