// One frame of a UI of 2,000 nodes (images and labels under one canvas): the draw order walk and
// mesh upkeep alone (null renderer), and drawn in software (offscreen renderer).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kNodes = 2000;

// 40 rows of 25 cells under one canvas, each cell an image with a label on it, as a board or a
// long list would be.
struct UiScene {
    Scene scene;
    std::vector<Graphic*> graphics;

    UiScene() {
        Screen::Set(1080, 1920);
        GameObject* root = scene.CreateObject("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        auto sprite = Resources::LoadSprite("Test/Sprites/dice_3");
        for (int i = 0; i < kNodes / 2; ++i) {
            GameObject* cell = scene.CreateObject("Cell", root, true);
            cell->rectTransform()->SetAnchoredPosition({-520 + (i % 25) * 43.0f, -900 + (i / 25) * 45.0f});
            cell->rectTransform()->SetSizeDelta({40, 40});
            auto* image = cell->AddComponent<Image>();
            image->SetSprite(sprite);
            graphics.push_back(image);
            GameObject* label = scene.CreateObject("Label", cell, true);
            label->rectTransform()->SetSizeDelta({40, 40});
            auto* text = label->AddComponent<Text>();
            text->SetFontSize(20);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetText(std::to_string(i));
            graphics.push_back(text);
        }
    }
};

void BM_UiFrameNullRenderer(benchmark::State& state) {
    UiScene ui;
    NullRenderer renderer(true);
    renderer.RenderFrame(ui.scene);  // first meshes
    for (auto _ : state) renderer.RenderFrame(ui.scene);
    state.counters["items"] = renderer.stats().items;
}
BENCHMARK(BM_UiFrameNullRenderer)->Unit(benchmark::kMicrosecond);

// Every graphic changes colour each frame, as under a screen-wide fade, so every mesh is rebuilt.
void BM_UiFrameNullRendererAllDirty(benchmark::State& state) {
    UiScene ui;
    NullRenderer renderer(true);
    float t = 0;
    for (auto _ : state) {
        t = t > 0.9f ? 0.0f : t + 0.01f;
        for (Graphic* g : ui.graphics) g->SetColor(Color(1, 1, 1, t));
        renderer.RenderFrame(ui.scene);
    }
}
BENCHMARK(BM_UiFrameNullRendererAllDirty)->Unit(benchmark::kMicrosecond);

void BM_UiFrameOffscreenRenderer(benchmark::State& state) {
    UiScene ui;
    auto renderer = OffscreenRenderer::Create(540, 960);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer->RenderFrame(ui.scene);
    for (auto _ : state) renderer->RenderFrame(ui.scene);
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    Screen::Set(1080, 1920);
}
BENCHMARK(BM_UiFrameOffscreenRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
