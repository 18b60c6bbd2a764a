// Copying a 200-node template (a panel of 20 rows of 9 cells) and a live copy of the result.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/core.h>

#include "engine/object/TypeRegistry.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"

namespace {

using namespace engine;

// Mixes plain values, a string, a colour and two kinds of reference, so that a copy has links
// between nodes to deal with as well as data. A field takes part only if Register lists it, under
// the name PanelJson uses.
class BenchCell : public Component {
public:
    int value = 0;
    float alpha = 1.0f;
    std::string sprite;
    Color tint;
    Ref<GameObject> row;
    Ref<BenchCell> left;
};

void Register() {
    // A static local is initialised once, so repeated calls register the types a single time. This
    // has to happen before the first parse, as the JSON names BenchCell.
    static const bool done = [] {
        RegisterSceneTypes();
        TypeRegistry::Instance()
            .Register<BenchCell>("BenchCell")
            .Base<Component>()
            .Factory()
            .Field("value", &BenchCell::value)
            .Field("alpha", &BenchCell::alpha)
            .Field("sprite", &BenchCell::sprite)
            .Field("tint", &BenchCell::tint)
            .Field("row", &BenchCell::row)
            .Field("left", &BenchCell::left);
        return true;
    }();
    (void)done;
}

// 1 root + 20 rows + 20 * 9 cells = 201 nodes; every cell refers to its row and its left neighbour.
std::string PanelJson() {
    std::string rows;
    for (int r = 0; r < 20; ++r) {
        std::string cells;
        for (int c = 0; c < 9; ++c) {
            // The quotes belong to the text, so the first cell of a row gets a JSON null and not
            // the string "null". Row 2, cell 3 gets "Row2/Cell2:BenchCell".
            std::string left = c == 0 ? "null" : fmt::format("\"Row{}/Cell{}:BenchCell\"", r, c - 1);
            // Doubled braces print as single ones, and the leading {} takes the comma for all but
            // the first cell. Cell 3 comes out at x 330 with value 4.
            cells += fmt::format(
                R"({}{{ "name": "Cell{}", "rect": {{ "pos": [{}, 0], "size": [100, 100] }},
                   "components": [ {{ "type": "BenchCell", "value": {}, "alpha": 0.5, "sprite": "Dice/DN_{}",
                                     "tint": "#FFCC00FF", "row": "Row{}", "left": {} }} ] }})",
                c ? "," : "", c, c * 110, c + 1, c + 1, r, left);
        }
        rows += fmt::format(R"({}{{ "name": "Row{}", "rect": {{ "pos": [0, {}], "size": [1000, 100] }},
                                  "children": [ {} ] }})",
                            r ? "," : "", r, r * -110, cells);
    }
    return fmt::format(R"({{ "name": "Board", "rect": {{ "anchorMin": [0, 0], "anchorMax": [1, 1] }},
                            "children": [ {} ] }})",
                       rows);
}

// Parses once and shares the result. A failed parse becomes a null pointer that is kept for later
// calls too, so callers check for null.
std::shared_ptr<const Template> Panel() {
    Register();
    static const std::shared_ptr<const Template> panel =
        ParseTemplate(PanelJson(), "bench").value_or(nullptr);
    return panel;
}

void BM_TemplateParse(benchmark::State& state) {
    Register();
    const std::string json = PanelJson();
    for (auto _ : state) benchmark::DoNotOptimize(ParseTemplate(json, "bench"));
}
BENCHMARK(BM_TemplateParse);

void BM_TemplateInstantiate(benchmark::State& state) {
    auto panel = Panel();
    // The node count is checked as well, so that a tree of another size is not timed by mistake.
    if (!panel || panel->nodes().size() != 201) {
        state.SkipWithError("the bench template did not parse");
        return;
    }
    // Each copy is a temporary, so destroying its 201 nodes is timed along with making them.
    for (auto _ : state) benchmark::DoNotOptimize(panel->Instantiate());
}
BENCHMARK(BM_TemplateInstantiate);

void BM_LiveCopy(benchmark::State& state) {
    auto panel = Panel();
    if (!panel) {
        state.SkipWithError("the bench template did not parse");
        return;
    }
    // Made once outside the loop; the loop then copies this live object and not the template.
    auto original = panel->Instantiate();
    for (auto _ : state) benchmark::DoNotOptimize(Instantiate(*original));
}
BENCHMARK(BM_LiveCopy);

}  // namespace
