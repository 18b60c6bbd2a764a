// One pointer's raycast over 2,000 graphics: a board-like screen of 40 panels with 50 images each,
// under a main canvas and two override canvases, some panels clipped by a mask.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using namespace engine;

// Both anchors sit on the same point, so the size delta is the node's whole size and does not vary
// with the parent's.
GameObject* Node(Scene& scene, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* go = scene.CreateObject("node", parent, true);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return go;
}

struct Board {
    Scene scene;
    EventSystem* eventSystem = nullptr;

    Board() {
        Screen::Set(1080, 1920);
        eventSystem = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* main = scene.CreateObject("Main", nullptr, true);
        main->AddComponent<Canvas>();
        main->AddComponent<GraphicRaycaster>();
        std::vector<GameObject*> layers{main};
        // The two override canvases cover the full screen inside the main one, sorted at 10 and
        // 20.
        for (int order : {10, 20}) {
            GameObject* layer = Node(scene, main, {540, 960}, {1080, 1920});
            auto* canvas = layer->AddComponent<Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(order);
            layers.push_back(layer);
        }
        // Panels of 270 x 192 in 4 columns and 10 rows tile the screen exactly. Panel 5 lands in
        // column 1, row 1, centred at (405, 288), on layer 5 % 3 = 2. Neighbours thus alternate
        // between canvases, which get 14, 13 and 13 panels.
        for (int p = 0; p < 40; ++p) {
            GameObject* panel = Node(scene, layers[static_cast<std::size_t>(p % 3)],
                                     {135.0f + 270.0f * (p % 4), 96.0f + 192.0f * (p / 4)}, {270, 192});
            panel->AddComponent<Image>();
            // Panels 0, 5, 10 and so on to 35 get a mask, 8 in all.
            if (p % 5 == 0) panel->AddComponent<RectMask2D>();
            // With the panel's own image these 49 make 50 per panel, and 40 panels make the 2,000
            // graphics that the item count below relies on.
            for (int i = 0; i < 49; ++i)
                Node(scene, panel, {27.0f * (i % 7) + 20, 27.0f * (i / 7) + 20}, {24, 24})
                    ->AddComponent<Image>();
        }
    }
};

void BM_RaycastAll2000Graphics(benchmark::State& state) {
    Board board;
    PointerEventData data(board.eventSystem);
    std::vector<RaycastResult> results;
    int i = 0;
    for (auto _ : state) {
        // The steps spread the pointer over the screen in a repeatable order: i = 100 gives (460,
        // 1420). The results vector is reused, so its memory can carry over between casts.
        data.position = {static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920)};
        ++i;
        board.eventSystem->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RaycastAll2000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
