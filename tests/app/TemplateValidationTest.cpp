/*
 * Checks the game's shipped data rather than its code: each template under the resource root and
 * the page and layer tables. The template tests walk the folder, validate what they find and
 * instantiate it to compare each UIMono's lists with the real object tree. The table tests load
 * both tables in a fixture and check that layers are thick enough, that page rows point at
 * existing layers and that the stacking order is the one the game's flows rely on. A failure here
 * usually calls for a change in a resource file, and the messages name the template, page or layer
 * concerned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/TablePageDao.h"
#include "data/tables/TableUILayerDao.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/startup/GameTypes.h"
#include "ui/framework/UIMono.h"
#include "ui/layers/UIOrder.h"
#include "ui/pages/UIPage.h"

namespace quell {
namespace {

namespace fs = std::filesystem;

// Every template under resources/, by path without extension.
std::vector<std::string> TemplatePaths() {
    const fs::path root = engine::Resources::root();
    const std::string suffix(engine::kTemplateExtension);
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The generic form uses forward slashes on each platform, so the result can be passed to
        // the resource functions as it is.
        std::string relative = fs::relative(entry.path(), root).generic_string();
        if (!entry.is_regular_file() || !relative.ends_with(suffix)) continue;
        // Cutting by the suffix's length removes a compound extension whole, where path::stem
        // would drop only its last part.
        relative.resize(relative.size() - suffix.size());
        paths.push_back(relative);
    }
    // Directory iteration has no specified order; sorting keeps the failure output the same from
    // run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(GameTemplates, EveryTemplateInTheResourcesIsValid) {
    RegisterGameTypes();
    // Problems are gathered into one string so that a single run lists those of all templates
    // instead of stopping at the first.
    std::string problems;
    const std::vector<std::string> paths = TemplatePaths();
    for (const std::string& path : paths)
        for (const auto& p : engine::ValidateTemplate(path)) problems += p.ToString() + "\n";
    // Guards against a wrong resource root: with no paths found, the check for problems would pass
    // without having looked at anything.
    EXPECT_FALSE(paths.empty());
    EXPECT_TRUE(problems.empty()) << problems;
}

// A binding component whose lists do not match its tree binds nothing or draws out of order.
TEST(GameTemplates, EveryBindingComponentMatchesItsTree) {
    RegisterGameTypes();
    for (const std::string& path : TemplatePaths()) {
        auto original = engine::Resources::LoadTemplate(path);
        if (!original) continue;  // reported by the test above
        // The copy owns the objects, so the component pointers below are valid only within this
        // iteration.
        std::unique_ptr<engine::GameObject> copy = original->Instantiate();
        for (UIMono* mono : copy->GetComponentsInChildren<UIMono>(true)) {
            SCOPED_TRACE(path + ": " + mono->gameObject().name());
            // A mismatch does not end the loop body, which is why the message below tests the
            // index against keyList before reading the key.
            EXPECT_EQ(mono->keyList.size(), mono->valueList.size());
            for (std::size_t i = 0; i < mono->valueList.size(); ++i)
                EXPECT_TRUE(mono->valueList[i])
                    << "no object for key " << (i < mono->keyList.size() ? mono->keyList[i] : "?");
            // Sets compare membership and ignore sequence. A component missing from the list
            // fails, and so does a listed one that lies outside this UIMono's subtree.
            std::set<const UIOrder*> listed, present;
            for (const auto& order : mono->orderList) listed.insert(order.get());
            for (UIOrder* order : mono->gameObject().GetComponentsInChildren<UIOrder>(true))
                present.insert(order);
            EXPECT_EQ(listed, present) << "the order list must name every UIOrder of the template";
            // Only a page that is the template's own root has to carry a canvas; a UIMono deeper
            // in the tree skips these two checks. A root without a UIOrder fails the second one,
            // since a null pointer is not among the listed orders.
            if (mono->uiType == UIType::PAGE && &mono->gameObject() == copy.get()) {
                EXPECT_TRUE(copy->GetComponent<engine::Canvas>()) << "a page sorts by the canvas on its root";
                EXPECT_TRUE(listed.count(copy->GetComponent<UIOrder>())) << "the root's order comes first";
            }
        }
    }
}

// Loads both tables anew for each test, straight from the game's resources.
class ShippedPageTables : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        layerTable.LoadDataFile("Tables/UILayer.json");
        pageTable.LoadDataFile("Tables/Page.json");
    }
    // Takes a layer's id, not its stacking position, and returns the page ids in table order.
    std::vector<std::string> PagesOn(int layerId) const {
        std::vector<std::string> ids;
        for (const auto& row : pageTable.GetAll())
            if (row->layer == layerId) ids.push_back(row->id);
        return ids;
    }

    TableUILayerDao layerTable;
    TablePageDao pageTable;
};

// A page's block of orders must stay inside its layer, or it draws over the layer above: a page
// with many orders (the board merges those of its dice) is assumed to sit at the top of its stack.
TEST_F(ShippedPageTables, EveryLayerIsThickEnoughForItsPages) {
    for (const auto& layer : layerTable.GetAll()) {
        const std::vector<std::string> ids = PagesOn(layer->id);
        // Starts at one block, so a page with few orders, or one whose template is absent, still
        // takes up a full block.
        int largest = UIPage::Depth_THICKNESS;
        for (const std::string& id : ids) {
            auto row = pageTable.GetById(id);
            auto original = engine::Resources::LoadTemplate(row->ResourceID);
            if (!original) continue;  // not built yet: one block
            auto copy = original->Instantiate();
            if (auto* mono = copy->GetComponent<UIMono>())
                largest = std::max(largest, static_cast<int>(mono->orderList.size()));
        }
        // Each page but the top one takes one block, and the top one is counted with the largest
        // number of orders found. If a block were 10, three pages with a largest count of 25 would
        // need 10 * 2 + 25 = 45.
        const int needed =
            ids.empty() ? 0 : UIPage::Depth_THICKNESS * (static_cast<int>(ids.size()) - 1) + largest;
        EXPECT_GE(layer->thickness, needed) << layer->name << " holds " << ids.size() << " pages";
    }
}

TEST_F(ShippedPageTables, ThePagesSitWhereTheFlowsExpectThem) {
    // Two different numbers are in play: a page row's layer holds a layer id, while a layer row's
    // layer holds its position in the stack. Comparisons of what draws above what must go through
    // this map.
    std::map<int, int> stackingOf;  // layer id -> stacking position
    std::set<std::string> names;
    for (const auto& layer : layerTable.GetAll()) {
        stackingOf[layer->id] = layer->layer;
        names.insert(layer->name);
    }
    EXPECT_TRUE(names.count("GT_HeadBoard"));
    EXPECT_TRUE(stackingOf.count(3) && stackingOf.count(4)) << "the function layers the code closes by id";
    for (const auto& row : pageTable.GetAll()) {
        EXPECT_TRUE(stackingOf.count(row->layer)) << row->id << " names a missing layer";
        EXPECT_EQ(row->CSharpCtrl, row->id) << "page ids are their class names";
    }

    // Opening a round closes the lobby and the lobby closes the board only through these rows.
    std::set<std::string> exclusive;
    std::set<int> exclusiveLayers;
    for (const auto& row : pageTable.GetAll())
        if (row->pileType == 1) {
            exclusive.insert(row->id);
            exclusiveLayers.insert(row->layer);
        }
    EXPECT_EQ(exclusive, (std::set<std::string>{"LobbyPanel", "MachinePanelX", "ChallengesPanel",
                                                "AchievementPanel", "MiniGamePanel", "SkinPanel"}));
    // ASSERT, because the next line dereferences begin(), which is invalid for an empty set.
    ASSERT_EQ(exclusiveLayers.size(), 1u);
    const int main = *exclusiveLayers.begin();
    // PagesOn counts rows of any pileType, so a page of another kind placed on this layer makes
    // the two sizes differ.
    EXPECT_EQ(PagesOn(main).size(), exclusive.size()) << "the exclusive layer holds nothing else";

    const int bottom = pageTable.GetById("BGPanel")->layer;
    EXPECT_EQ(PagesOn(bottom), (std::vector<std::string>{"BGPanel"}));
    // Seeding both extremes from a real entry avoids an invented starting value. They are settled
    // before the lookups below, where operator[] would add a zero entry for an unknown layer id.
    int lowest = stackingOf.begin()->second, highest = lowest;
    for (const auto& [id, stacking] : stackingOf) {
        lowest = std::min(lowest, stacking);
        highest = std::max(highest, stacking);
    }
    EXPECT_EQ(stackingOf[bottom], lowest);
    for (const char* top : {"PrivacyPanel", "UILoading"})
        EXPECT_EQ(stackingOf[pageTable.GetById(top)->layer], highest) << top;
    // Dialogs above the board, self-closing notices above the dialogs.
    EXPECT_GT(stackingOf[pageTable.GetById("RevivalPanel")->layer], stackingOf[main]);
    EXPECT_GT(stackingOf[pageTable.GetById("NewRecordPanel")->layer],
              stackingOf[pageTable.GetById("GameOverPanel")->layer]);
}

}  // namespace
}  // namespace quell
