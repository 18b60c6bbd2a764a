/*
 * Tests how ContentSizeFitter sizes an object to its content and how layouts are refreshed in a
 * running application. The fitter tests build a small scene and force a rebuild at once. The frame
 * tests attach LayoutRebuilder to an Application, change something and then call Step, after which
 * positions must be up to date. A group that counts its passes tells frames that did layout work
 * from those that did none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Gives an object known minimum and preferred sizes through a LayoutElement, so expected layouts
// can be worked out by hand. Flexible sizes are left as the element has them.
LayoutElement* Sized(GameObject* go, glm::vec2 min, glm::vec2 preferred) {
    auto* e = go->AddComponent<LayoutElement>();
    e->SetMinWidth(min.x);
    e->SetMinHeight(min.y);
    e->SetPreferredWidth(preferred.x);
    e->SetPreferredHeight(preferred.y);
    return e;
}

TEST(ContentSizeFitter, SizesEachAxisToTheMinOrPreferredSizeOrLeavesIt) {
    struct Case {
        FitMode horizontal, vertical;
        // The width is the widest child plus padding: 80 + 10 = 90 preferred, 30 + 10 = 40
        // minimum. The height adds up both children, the spacing and the padding: 80 + 10 + 10 =
        // 100 preferred, 20 + 10 + 10 = 40 minimum. An unconstrained axis stays at 500.
        glm::vec2 size;
    };
    // Two children of min 30 x 10 and preferred 80 x 40 in a column with spacing 10, padding 5.
    const Case cases[] = {
        {FitMode::Unconstrained, FitMode::Unconstrained, {500, 500}},
        {FitMode::PreferredSize, FitMode::Unconstrained, {90, 500}},
        {FitMode::Unconstrained, FitMode::PreferredSize, {500, 100}},
        {FitMode::MinSize, FitMode::MinSize, {40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.horizontal)) + " x " + std::string(ToString(c.vertical)));
        // A new scene for each case keeps a size fitted earlier from becoming the next starting
        // size.
        Scene scene;
        GameObject* box = scene.CreateObject("Box", nullptr, true);
        box->rectTransform()->SetSizeDelta({500, 500});
        auto* group = box->AddComponent<VerticalLayoutGroup>();
        group->SetPadding({5, 5, 5, 5});
        group->SetSpacing(10);
        auto* fitter = box->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        for (int i = 0; i < 2; ++i) Sized(scene.CreateObject("Row", box, true), {30, 10}, {80, 40});
        // No Application runs here, so the rebuild has to be requested explicitly before the size
        // is read.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*box->rectTransform());
        EXPECT_EQ(box->rectTransform()->size(), c.size);
    }
}

TEST(ContentSizeFitter, GrowsAroundItsPivotAndAnchors) {
    Scene scene;
    GameObject* parent = scene.CreateObject("Parent", nullptr, true);
    parent->rectTransform()->SetSizeDelta({400, 400});
    GameObject* list = scene.CreateObject("List", parent, true);
    RectTransform* rt = list->rectTransform();
    // Stretched across the top of the parent, as a scroll view's content is.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    // With the pivot on the top edge, added height extends downwards and the top stays in place.
    rt->SetPivot({0.5f, 1});
    // On the stretched x axis the size delta is added to the parent's width, so 0 means the full
    // 400. On y the anchors coincide, so the delta is the height itself.
    rt->SetSizeDelta({0, 0});
    list->AddComponent<VerticalLayoutGroup>();
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    // Three rows of 100 with no spacing or padding set should give a height of 300.
    for (int i = 0; i < 3; ++i) Sized(scene.CreateObject("Row", list, true), {0, 0}, {10, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    EXPECT_EQ(rt->size(), glm::vec2(400, 300)) << "the width still follows the anchors";
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(0, 300));
    // The parent is 400 high around a central pivot, so its top edge is at 200 in the coordinates
    // of the child's local position.
    EXPECT_FLOAT_EQ(rt->localPosition().y + rt->rect().yMax(), 200)
        << "the top edge stays at the parent's top";
}

TEST(ContentSizeFitter, FitsALabelToItsText) {
    Scene scene;
    GameObject* label = scene.CreateObject("Label", nullptr, true);
    label->rectTransform()->SetSizeDelta({10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("A longer label");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label->rectTransform());
    const glm::vec2 size = label->rectTransform()->size();
    // The fit must have widened the label from its starting width of 10. The limits are loose
    // because exact text measurements depend on the font; the width is also compared with what the
    // text itself reports.
    EXPECT_GT(size.x, 150);
    EXPECT_FLOAT_EQ(size.x, text->preferredWidth());
    EXPECT_GT(size.y, 30);
    EXPECT_LT(size.y, 80) << "one line at the fitted width";
}

// A layout group that counts its passes.
class CountingGroup : public HorizontalLayoutGroup {
public:
    int passes = 0;
    void SetLayoutHorizontal() override {
        // Only the horizontal placement step is counted, and the base class still does the actual
        // layout.
        ++passes;
        HorizontalLayoutGroup::SetLayoutHorizontal();
    }
};

// Layouts in a running application: the frame's render step lays out what changed.
class LayoutInFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Set(1080, 1920);
        ApplicationConfig config;
        config.dataDir = data.path();
        config.fixedDeltaTime = 1.0 / 60.0;
        app = std::make_unique<Application>(config, std::make_unique<ManualFrameClock>());
        // Has to happen before the first Step, since it connects the rebuilder to this
        // application's frames.
        LayoutRebuilder::AttachTo(*app);
        Scene& scene = app->scene();
        GameObject* canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        row = scene.CreateObject("Row", canvas, true);
        row->rectTransform()->SetSizeDelta({600, 100});
        group = row->AddComponent<CountingGroup>();
        // Without expansion, spare width isn't shared among the cells. Each keeps its preferred
        // width, so a cell's left edge is the sum of the widths before it.
        group->SetChildForceExpandWidth(false);
    }
    GameObject* AddCell(float width) {
        GameObject* cell = app->scene().CreateObject("Cell", row, true);
        Sized(cell, {0, 0}, {width, 50});
        return cell;
    }
    // Local positions are measured from the parent's pivot, so this converts to a distance from
    // the row's left edge. In a 600 wide row with a central pivot, a 100 wide cell centred at -150
    // gives -150 - 50 + 300 = 100.
    float LeftOf(GameObject* cell) const {
        const RectTransform& rt = *cell->rectTransform();
        return rt.localPosition().x + rt.rect().xMin() - row->rectTransform()->rect().xMin();
    }

    // Declared before the application so that the folder is removed only after the application is
    // gone.
    quell::testing::TempFolder data;
    std::unique_ptr<Application> app;
    GameObject* row = nullptr;
    CountingGroup* group = nullptr;
};

TEST_F(LayoutInFrames, RebuildsOnlyWhenSomethingChanged) {
    GameObject* a = AddCell(100);
    GameObject* b = AddCell(100);
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(b), 100);
    // The count is taken as a baseline, so the test doesn't depend on how many passes the first
    // layout needs.
    const int passes = group->passes;
    app->Step();
    app->Step();
    EXPECT_EQ(group->passes, passes) << "nothing changed, nothing laid out";

    a->GetComponent<LayoutElement>()->SetPreferredWidth(150);  // reported by the element
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(b), 150);

    // An inactive cell takes no room, so the second one moves to the left edge.
    a->SetActive(false);  // noticed by the pass itself
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(b), 0);

    // The first cell still prefers 150, so both need 250 in total. Aligned right in 600, they
    // start at 350 and 500.
    a->SetActive(true);
    group->SetChildAlignment(TextAnchor::UpperRight);
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(a), 600 - 250);
    EXPECT_FLOAT_EQ(LeftOf(b), 600 - 100);

    // Nothing on the group or its cells is touched here, so the change of the row's own size must
    // be enough to cause a layout. The last cell then starts at 700.
    row->rectTransform()->SetSizeDelta({800, 100});  // resized by someone else
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(b), 800 - 100);
}

TEST_F(LayoutInFrames, ANestedGroupIsLaidOutFromTheOutermostGroup) {
    GameObject* inner = app->scene().CreateObject("Inner", row, true);
    // The inner group takes its preferred width from the leaf and passes it to the outer row,
    // which places the next cell after it.
    auto* innerGroup = inner->AddComponent<VerticalLayoutGroup>();
    innerGroup->SetChildForceExpandWidth(false);  // else it would ask the row for all the room left
    GameObject* leaf = app->scene().CreateObject("Leaf", inner, true);
    LayoutElement* leafSize = Sized(leaf, {0, 0}, {120, 40});
    GameObject* after = AddCell(100);
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(after), 120);

    // A change deep inside moves what comes after the inner group in the outer row.
    const int passes = group->passes;
    leafSize->SetPreferredWidth(200);
    // Checked before the step, while the request is still pending: a change two levels down leaves
    // a single entry to rebuild.
    EXPECT_EQ(LayoutRebuilder::dirtyCount(), 1u);
    app->Step();
    // The outer group's own counter must rise, which shows that the rebuild did not stop at the
    // inner group.
    EXPECT_GT(group->passes, passes);
    EXPECT_FLOAT_EQ(LeftOf(after), 200);
    EXPECT_FLOAT_EQ(innerGroup->preferredWidth(), 200);
}

TEST_F(LayoutInFrames, ChildrenAddedOrDestroyedAreLaidOutByTheNextFrame) {
    AddCell(100);
    app->Step();
    GameObject* added = AddCell(100);
    app->Step();
    EXPECT_FLOAT_EQ(LeftOf(added), 100);
    // The first cell is only marked here and still exists until the step, after which the
    // remaining cell must move from 100 to 0.
    app->scene().Destroy(row->GetChild(0));
    app->Step();  // the destroy happens at the end of this frame's updates, before the layout
    EXPECT_FLOAT_EQ(LeftOf(added), 0);
}

}  // namespace
}  // namespace engine
