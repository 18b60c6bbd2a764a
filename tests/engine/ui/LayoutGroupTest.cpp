/*
 * Checks where the horizontal, vertical and grid layout groups place their children and what sizes
 * they report. Each test builds a group and its children, forces an immediate rebuild and compares
 * the boxes. Sizes travel upwards from children to groups, and then the space is handed out
 * downwards from the root. Expected boxes are written from the parent's top-left corner with y
 * downwards, and BoxInParent converts the engine's pivot-based coordinates to that form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A child's box measured from its parent's top-left corner, y growing downwards, as one reads a
// layout off a mock-up.
struct Box {
    float left, top, width, height;
};

// The child must have a parent with a RectTransform, because the cast is unchecked.
Box BoxInParent(const RectTransform& child) {
    const Rect parent = static_cast<const RectTransform*>(child.parent())->rect();
    const Rect r = child.rect();
    const glm::vec3 p = child.localPosition();
    // Both edges are first expressed in the parent's space, and y is then flipped. In a 400 x 100
    // parent with a central pivot, a 50 x 30 child centred at (-165, 30) gives left -165 - 25 +
    // 200 = 10 and top 50 - (30 + 15) = 5.
    return {p.x + r.xMin() - parent.xMin(), parent.yMax() - (p.y + r.yMax()), r.width, r.height};
}

void ExpectBoxes(const std::vector<RectTransform*>& children, const std::vector<Box>& expected) {
    // Stops before the loop if the counts differ, since the loop would otherwise index past the
    // end of the expected boxes.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        const Box b = BoxInParent(*children[i]);
        // The tolerance leaves room for sizes such as 116.667 that are rounded in the tables.
        EXPECT_NEAR(b.left, expected[i].left, 0.01);
        EXPECT_NEAR(b.top, expected[i].top, 0.01);
        EXPECT_NEAR(b.width, expected[i].width, 0.01);
        EXPECT_NEAR(b.height, expected[i].height, 0.01);
    }
}

class Layout : public ::testing::Test {
protected:
    // The group has no parent, so its size delta is its actual size.
    GameObject* Root(glm::vec2 size) {
        GameObject* go = scene.CreateObject("Group", nullptr, true);
        go->rectTransform()->SetSizeDelta(size);
        return go;
    }
    // A child that asks for min and preferred sizes (and flexible ones when given) through an element.
    RectTransform* Child(GameObject* parent, glm::vec2 min, glm::vec2 preferred,
                         glm::vec2 flexible = {-1, -1}) {
        GameObject* go = scene.CreateObject("Child" + std::to_string(parent->childCount()), parent, true);
        auto* e = go->AddComponent<LayoutElement>();
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        // The default of -1 stands for no flexible size, so the child doesn't claim spare room on
        // that axis by itself.
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        return go->rectTransform();
    }
    // A child without an element: only its own size counts.
    RectTransform* PlainChild(GameObject* parent, glm::vec2 size) {
        GameObject* go = scene.CreateObject("Plain" + std::to_string(parent->childCount()), parent, true);
        // A group that controls sizes may overwrite this; one that doesn't leaves it alone and
        // only moves the child.
        go->rectTransform()->SetSizeDelta(size);
        return go->rectTransform();
    }

    Scene scene;
};

TEST_F(Layout, HorizontalGroupPlacesChildrenByPaddingSpacingAlignmentAndExpansion) {
    struct Case {
        const char* name;
        // Three children of 50 and two gaps make a block of 170 inside 400 - 30 = 370, leaving 200
        // spare. Centring starts it at 10 + 100 = 110 and right alignment at 10 + 200 = 210.
        // Vertically 60 of the 90 is spare, which gives tops of 35 and 65.
        TextAnchor alignment;
        // One flag drives both axes. With expansion, each child is (370 - 20) / 3 = 116.667 wide
        // and fills the inner height of 90.
        bool controlSize, forceExpand;
        // At width 140 the children share 140 - 30 - 20 = 90, so each gets 30, a third of the way
        // from its minimum of 20 to its preferred 50. At width 60 only 10 remains, so they stay at
        // 20 and run past the group's edge, the last ending at 90.
        glm::vec2 groupSize;
        std::vector<Box> boxes;
    };
    // Padding left 10, right 20, top 5, bottom 5; spacing 10; children min 20 x 10, preferred 50 x 30.
    const Case cases[] = {
        {"packed at the upper left",
         TextAnchor::UpperLeft,
         true,
         false,
         {400, 100},
         {{10, 5, 50, 30}, {70, 5, 50, 30}, {130, 5, 50, 30}}},
        {"centred as a block",
         TextAnchor::MiddleCenter,
         true,
         false,
         {400, 100},
         {{110, 35, 50, 30}, {170, 35, 50, 30}, {230, 35, 50, 30}}},
        {"at the lower right",
         TextAnchor::LowerRight,
         true,
         false,
         {400, 100},
         {{210, 65, 50, 30}, {270, 65, 50, 30}, {330, 65, 50, 30}}},
        {"expanded to share the surplus",
         TextAnchor::UpperLeft,
         true,
         true,
         {400, 100},
         {{10, 5, 116.667f, 90}, {136.667f, 5, 116.667f, 90}, {263.333f, 5, 116.667f, 90}}},
        {"squeezed between min and preferred",
         TextAnchor::UpperLeft,
         true,
         false,
         {140, 100},
         {{10, 5, 30, 30}, {50, 5, 30, 30}, {90, 5, 30, 30}}},
        {"squeezed below min",
         TextAnchor::UpperLeft,
         true,
         false,
         {60, 100},
         {{10, 5, 20, 30}, {40, 5, 20, 30}, {70, 5, 20, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Root(c.groupSize);
        auto* group = root->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 20, 5, 5});
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlSize);
        group->SetChildControlHeight(c.controlSize);
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildForceExpandHeight(c.forceExpand);
        // Collected in creation order, which is also the order in which the group places them.
        std::vector<RectTransform*> children;
        for (int i = 0; i < 3; ++i) children.push_back(Child(root, {20, 10}, {50, 30}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
        ExpectBoxes(children, c.boxes);
        // Removes the group with its children, so each case begins without the objects of the one
        // before.
        scene.DestroyImmediate(root);
    }
}

TEST_F(Layout, ChildrenWhoseSizeIsNotControlledKeepItAndAreAlignedInTheirSlot) {
    GameObject* root = Root({300, 100});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    // Only the height expansion is switched off; the width expansion stays on, and the slot sizes
    // below depend on it.
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // Force-expand grows each slot by a third of the 160 left over; the children keep their sizes,
    // centred in their slots.
    std::vector<RectTransform*> children{PlainChild(root, {40, 20}), PlainChild(root, {60, 50}),
                                         PlainChild(root, {40, 20})};
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // The slots are 93.333, 113.333 and 93.333 wide. The first child is inset by (93.333 - 40) / 2
    // = 26.667, the second starts at 93.333 + 26.667 = 120 and the third at 206.667 + 26.667 =
    // 233.333. Vertically each is centred by its own height, for example (100 - 50) / 2 = 25.
    ExpectBoxes(children, {{26.667f, 40, 40, 20}, {120, 25, 60, 50}, {233.333f, 40, 40, 20}});
}

TEST_F(Layout, VerticalGroupStacksFromTheTopAndSharesFlexibleSpaceByWeight) {
    GameObject* root = Root({200, 400});
    auto* group = root->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    group->SetChildForceExpandWidth(false);
    // Preferred 100 + 50; 400 - 20 - 5 - 150 = 225 left over, shared 1 : 2 by the flexible sizes.
    std::vector<RectTransform*> children{Child(root, {0, 0}, {80, 100}, {1, 1}),
                                         Child(root, {0, 0}, {80, 50}, {-1, 2})};
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // The first child gets 100 + 75 = 175 in height and the second 50 + 150 = 200. The second
    // starts at 20 + 175 + 5 = 200 and so ends exactly at 400. Across, a flexible width of 1 fills
    // the inner 180, while the child without one stays at its preferred 80.
    ExpectBoxes(children, {{10, 20, 180, 175}, {10, 200, 80, 200}});
    EXPECT_FLOAT_EQ(group->preferredHeight(), 175);  // padding 20, spacing 5, 150 of children
    // Flexible sizes add up along the stacking axis: 1 + 2.
    EXPECT_FLOAT_EQ(group->flexibleHeight(), 3);
}

TEST_F(Layout, IgnoredAndInactiveChildrenTakeNoPlace) {
    GameObject* root = Root({300, 100});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    // The height expansion is left on, which is why the placed children are 100 high although they
    // prefer 50.
    group->SetChildForceExpandWidth(false);
    RectTransform* first = Child(root, {0, 0}, {50, 50});
    RectTransform* ignored = Child(root, {0, 0}, {50, 50});
    ignored->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Set before the rebuild to a position the group would not choose, so any interference with
    // the ignored child would show.
    ignored->SetAnchoredPosition({123, 45});
    RectTransform* hidden = Child(root, {0, 0}, {50, 50});
    hidden->gameObject().SetActive(false);
    RectTransform* last = Child(root, {0, 0}, {50, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // The last child starts at 50, straight after the first, so neither the ignored nor the hidden
    // one leaves a gap.
    ExpectBoxes({first, last}, {{0, 0, 50, 100}, {50, 0, 50, 100}});
    EXPECT_EQ(ignored->anchoredPosition(), glm::vec2(123, 45)) << "left where it was";
}

TEST_F(Layout, NestedGroupsReportTheirNeedsToTheGroupAround) {
    GameObject* root = Root({500, 300});
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    // Only the height expansion is off, so children of the column still stretch to its full width
    // of 500.
    column->SetChildForceExpandHeight(false);
    GameObject* row = scene.CreateObject("Row", root, true);
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->SetSpacing(10);
    rowGroup->SetChildForceExpandWidth(false);
    rowGroup->SetChildForceExpandHeight(false);
    // The row reports the larger height, 70, to the column, which places the next child at that
    // distance. Inside the row, the second cell starts at 60 + 10 = 70, and both keep their own
    // heights.
    std::vector<RectTransform*> cells{Child(row, {0, 0}, {60, 40}), Child(row, {0, 0}, {60, 70})};
    RectTransform* below = Child(root, {0, 0}, {100, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // The row is as tall as its tallest cell and spans the column's width.
    ExpectBoxes({row->rectTransform(), below}, {{0, 0, 500, 70}, {0, 70, 500, 30}});
    ExpectBoxes(cells, {{0, 0, 60, 40}, {70, 0, 60, 70}});
}

TEST_F(Layout, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    struct Case {
        const char* name;
        // The corner decides which end filling starts from, not where the block sits. From the
        // upper right the first cell is at x 220, because the 320 wide block is still aligned to
        // the left of the 330 wide rect.
        GridCorner corner;
        // A horizontal axis fills a row before starting the next one; a vertical axis fills a
        // column first, so the second cell lies below the first.
        GridAxis axis;
        GridConstraint constraint;
        // Has no effect in the flexible cases, where the width decides: three columns take 3 * 100
        // + 2 * 10 = 320 of 330 and a fourth would need 430.
        int count;
        // In the centred case two columns are 210 wide and three rows 160 high, so the block
        // starts at (330 - 210) / 2 = 60 and (200 - 160) / 2 = 20.
        TextAnchor alignment;
        std::vector<glm::vec2> topLefts;
    };
    // Cells 100 x 50, spacing 10 x 5, in a 330 x 200 rect: three columns fit.
    const Case cases[] = {
        {"rows from the upper left",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}}},
        {"rows from the upper right",
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{220, 0}, {110, 0}, {0, 0}, {220, 55}, {110, 55}}},
        {"rows from the lower left",
         GridCorner::LowerLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{0, 55}, {110, 55}, {220, 55}, {0, 0}, {110, 0}}},
        {"columns of two rows",
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         GridConstraint::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {0, 55}, {110, 0}, {110, 55}, {220, 0}}},
        {"two fixed columns, centred",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::FixedColumnCount,
         2,
         TextAnchor::MiddleCenter,
         {{60, 20}, {170, 20}, {60, 75}, {170, 75}, {60, 130}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Root({330, 200});
        auto* grid = root->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children;
        // The children's own 10 x 10 must not matter, since the grid gives each of them the cell
        // size.
        for (int i = 0; i < 5; ++i) children.push_back(PlainChild(root, {10, 10}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
        std::vector<Box> boxes;
        for (glm::vec2 p : c.topLefts) boxes.push_back({p.x, p.y, 100, 50});
        ExpectBoxes(children, boxes);
        scene.DestroyImmediate(root);
    }
}

TEST_F(Layout, GridReportsTheSizeItsConstraintNeeds) {
    GameObject* root = Root({1000, 1000});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 5, 10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    for (int i = 0; i < 5; ++i) PlainChild(root, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // Two columns take 2 * 100 + 10 = 210, plus 10 of horizontal padding. Five children in two
    // columns need three rows, which gives a height of 180.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 10 + 210);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 20 + 3 * 50 + 2 * 5);

    // The inner width is 990, and nine columns take 9 * 100 + 8 * 10 = 980.
    grid->SetConstraint(GridConstraint::Flexible);  // nine columns would fit the width
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    // The preferred width follows from the number of children, not from the current width:
    // ceil(sqrt(5)) = 3 columns take 3 * 100 + 2 * 10 = 320. The minimum height instead uses the
    // columns that fit now, so one row is enough.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 10 + 320) << "a square-ish block of ceil(sqrt(5)) columns";
    EXPECT_FLOAT_EQ(grid->minHeight(), 20 + 50) << "all five fit in one row of the current width";
}

}  // namespace
}  // namespace engine
