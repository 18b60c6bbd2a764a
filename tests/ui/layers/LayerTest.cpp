/*
 * Writes layer and page tables, and in one case a prefab, through the page scene fixture and
 * checks the sorting numbers that come out. Layers first get their depth ranges, pages then get an
 * order inside their layer, and a UIOrder component finally hands such an order to a canvas or to
 * particle renderers. The second fixture leaves the tables out and drives UIOrder directly on bare
 * scene objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/layers/UIOrder.h"

namespace quell::testing {
namespace {

using Layers = PageScene;

TEST_F(Layers, AreBuiltInStackingOrderWithRangesFromTheThicknessesBelow) {
    // The rows are not sorted by layer, so a build in row order would give Third, First, Second.
    LoadTables(R"([ {"id": 7, "name": "Third", "layer": 3, "thickness": 100},
                    {"id": 8, "name": "First", "layer": 1, "thickness": 200},
                    {"id": 9, "name": "Second", "layer": 2, "thickness": 300} ])",
               DefaultPages());
    pages().BuildUILayer();
    std::vector<std::string> names;
    std::vector<int> starts;
    for (const auto& layer : pages().LayerArray) {
        names.push_back(layer->transform->gameObject().name());
        starts.push_back(layer->StartPanelDepth);
        EXPECT_EQ(layer->index, static_cast<int>(names.size()) - 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third"}));
    // A layer starts at the sum of the thicknesses below it: 0, then 200, then 200 + 300 = 500.
    // The 100 of Third moves nothing, as no layer follows it.
    EXPECT_EQ(starts, (std::vector<int>{0, 200, 500}));
    EXPECT_EQ(pages().GetUILayer(7)->StartPanelDepth, 500);
    // The lookup goes by row id, so 2, which is a layer number here but no id, finds nothing.
    EXPECT_EQ(pages().GetUILayer(2), nullptr);
}

TEST_F(Layers, WithoutRowsNoPageOpens) {
    LoadTables("[]", DefaultPages());
    pages().BuildUILayer();
    EXPECT_TRUE(pages().LayerArray.empty());
    EXPECT_EQ(pages().OpenPage("A"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error!! OpenUI：uiLayer is null id=A"), 1);
}

TEST_F(Layers, APageWithMoreThanThirtyOrdersRunsIntoTheNextBlock) {
    // An entry with nothing before the colon means the page's own node, so the list ends up with
    // 36 orders: the page and its 35 children.
    std::string children, orders = R"(":UIOrder")";
    for (int i = 0; i < 35; ++i) {
        const std::string name = "C" + std::to_string(i);
        children +=
            (i ? "," : "") + std::string(R"({ "name": ")") + name +
            R"(", "rect": {}, "components": [ { "type": "Canvas", "overrideSorting": true }, { "type": "UIOrder" } ] })";
        orders += R"(, ")" + name + R"(:UIOrder")";
    }
    WriteFile("Pages/Many.prefab.json", R"({ "name": "Many", "rect": {}, "components": [ { "type": "Canvas" },
        { "type": "UIOrder" }, { "type": "UIMono", "orderList": [)" +
                                            orders + R"(] } ], "children": [)" + children + "] }");
    std::string rows = DefaultPages();
    // The row goes in front of the closing bracket, which must be the very last character of the
    // default table.
    rows.insert(rows.size() - 1,
                R"(, {"id": "Many", "ResourceID": "Pages/Many", "CSharpCtrl": "TestPage", "layer": 2})");
    LoadTables(DefaultLayers(), rows);
    TestPage* many = Open("Many");
    TestPage* a = Open("A");
    // The page takes 1000 and C0 to C34 take 1001 to 1035, which leaves 1036 as the first order
    // after them.
    EXPECT_EQ(many->maxDepth, 1036);
    // The second page starts 30 above the first however many orders that one used, so A at 1030
    // sorts below C30 to C34 of Many.
    EXPECT_EQ(CanvasOrder(a), 1030);
    auto* last = many->gameObject()->FindChild("C34")->GetComponent<engine::Canvas>();
    EXPECT_EQ(last->sortingOrder(), 1035);
}

class SortingOrder : public PageScene {
protected:
    engine::ParticleSystemRenderer* Particle(engine::GameObject* parent, int order) {
        auto* r = scene().CreateObject("P", parent, true)->AddComponent<engine::ParticleSystemRenderer>();
        r->SetSortingOrder(order);
        return r;
    }
    static std::vector<int> Orders(const std::vector<engine::ParticleSystemRenderer*>& rs) {
        std::vector<int> out;
        for (auto* r : rs) out.push_back(r->sortingOrder());
        return out;
    }
};

// A canvas on the same object receives the order and has its override switched on; the search for
// renderers further down is then left out.
TEST_F(SortingOrder, ACanvasTakesTheOrderAndLeavesTheRenderersBelowAlone) {
    engine::GameObject* node = scene().CreateObject("Node", nullptr, true);
    auto* canvas = node->AddComponent<engine::Canvas>();
    auto* below = Particle(node, 4);
    auto* order = node->AddComponent<UIOrder>();
    order->SetSortingOrder(1200);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 1200);
    EXPECT_EQ(order->sortingOrder(), 1200);
    EXPECT_EQ(below->sortingOrder(), 4);
}

TEST_F(SortingOrder, RenderersShareTheOrderAndGetTheirFirstOrdersBackOnDestroy) {
    engine::GameObject* node = scene().CreateObject("Fx", nullptr, true);
    std::vector<engine::ParticleSystemRenderer*> rs{Particle(node, 5), Particle(node, 2), Particle(node, 9)};
    auto* order = node->AddComponent<UIOrder>();
    order->SetSortingOrder(1200);
    EXPECT_EQ(Orders(rs), (std::vector<int>{1200, 1200, 1200}));
    scene().DestroyImmediate(order);
    EXPECT_EQ(Orders(rs), (std::vector<int>{5, 2, 9}));

    // Applied twice, the stored orders are those of the first application.
    order = node->AddComponent<UIOrder>();
    order->SetSortingOrder(1200);
    // The second call stores the 1200 written by the first, so destroying the component gives back
    // 1200 and not 5, 2 and 9.
    order->SetSortingOrder(1300);
    scene().DestroyImmediate(order);
    EXPECT_EQ(Orders(rs), (std::vector<int>{1200, 1200, 1200}));
}

TEST_F(SortingOrder, ARendererAddedBelowTakesTheOrderAtOnce) {
    engine::GameObject* node = scene().CreateObject("Fx", nullptr, true);
    auto* order = node->AddComponent<UIOrder>();
    order->SetSortingOrder(700);
    auto effect = engine::GameObject::Create("Effect", true);
    auto* late = effect->AddComponent<engine::ParticleSystemRenderer>();
    late->SetSortingOrder(1);
    // Attaching the child is what passes the order on, with no frame and no second
    // SetSortingOrder. The move hands over the owning pointer while the object stays in place, so
    // late remains valid.
    node->AddChild(std::move(effect));
    EXPECT_EQ(late->sortingOrder(), 700);
}

}  // namespace
}  // namespace quell::testing
