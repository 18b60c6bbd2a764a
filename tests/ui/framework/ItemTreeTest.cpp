/*
 * Checks how items are attached to a page and how their sorting orders join the page's list. Each
 * test opens a page, adds children by loading a resource or by binding an existing object, and
 * then compares ItemList, orderList and the depths written to the canvases. The two lists are
 * separate: a child can be linked without its orders being merged, and can leave one list while
 * its entry stays in the other. Depths are the page's base plus the index in orderList, and
 * maxDepth is one past the last index.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/framework/UIMono.h"
#include "ui/layers/UIOrder.h"

namespace quell::testing {
namespace {

class ItemTree : public PageScene {
protected:
    // Gives -1 when the item's object has no canvas, which no expected depth equals.
    static int Order(UIItem* item) {
        auto* canvas = item->gameObject()->GetComponent<engine::Canvas>();
        return canvas ? canvas->sortingOrder() : -1;
    }
    static engine::RectTransform* Rect(UIPage* page, const char* child) {
        return page->gameObject()->Find(child)->rectTransform();
    }
    // Reads depths in list order. An entry whose object was destroyed tests as null and is shown
    // as -1, so it still takes up a position.
    static std::vector<int> Orders(UIPage* page) {
        std::vector<int> out;
        for (const auto& order : *page->orderList()) out.push_back(order ? order->sortingOrder() : -1);
        return out;
    }
};

TEST_F(ItemTree, ALoadedChildIsLinkedAndItsOrdersFollowTheirAnchor) {
    TestPage* page = Open("Nested");  // layer 3 starts at 1500: root, Inner, Fx
    // Drops what opening the page traced, so the check below sees the child's calls alone.
    TakeTrace();
    auto* item = page->AddItem<TestItem>(Rect(page, "Inner"), "Pages/Item", 5);
    ASSERT_TRUE(item && item->inited);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"item.OnCreated", "item.OnActivated"}));
    EXPECT_EQ(item->parentItem, page);
    ASSERT_EQ(page->ItemList.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(item->mArg), 5);
    EXPECT_EQ(item->gameObject()->parent(), &Rect(page, "Inner")->gameObject());
    EXPECT_EQ(UIItem::GetTrunk(item), page);
    // Placed right after "Inner", so "Fx" moves up one.
    EXPECT_EQ(Orders(page), (std::vector<int>{1500, 1501, 1502, 1503}));
    EXPECT_EQ(Order(item), 1502);
    EXPECT_EQ(page->maxDepth, 1504);
    // The particle renderer under "Fx" has no entry of its own in the list; it follows the new
    // depth of its "Fx" anchor, which moved from 1502 to 1503.
    auto* p1 = page->gameObject()->Find("Fx/P1")->GetComponent<engine::ParticleSystemRenderer>();
    EXPECT_EQ(p1->sortingOrder(), 1503);

    Frames(2);
    EXPECT_EQ(item->frames, 2) << "items are driven through their trunk";
}

TEST_F(ItemTree, RemovingKeepsOrDropsTheChildsOrdersAsAsked) {
    TestPage* page = Open("A");
    engine::RectTransform* effects = Rect(page, "EffectRoot");
    auto* kept = page->AddItem<TestItem>(effects, "Pages/Item", {});
    auto* dropped = page->AddItem<TestItem>(effects, "Pages/Item", {});
    ASSERT_EQ(page->orderList()->size(), 3u);
    engine::GameObject* keptObject = kept->gameObject();

    TestItem* list[] = {kept};
    // The returned vector owns the unlinked items. It has to stay in scope, or the item would be
    // deleted before the checks that follow.
    auto owned = page->RemoveItems<TestItem>(list);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(page->orderList()->size(), 2u);
    EXPECT_EQ(page->ItemList.size(), 1u);
    EXPECT_TRUE(keptObject->IsAlive()) << "unlinked, not destroyed";

    // Unlike RemoveItems, this destroys the child, but the object lives until the end of the
    // frame. Its order entry therefore stays in the list and turns null after the next frame.
    page->RemoveItem(dropped);
    EXPECT_TRUE(page->ItemList.empty());
    EXPECT_EQ(page->orderList()->size(), 2u) << "RemoveItem leaves the orders in the trunk's list";
    Frames(1);
    EXPECT_EQ((*page->orderList())[1].get(), nullptr) << "its object went at the end of the frame";
    // The root at index 0 gets 1000 and the null entry still uses up 1001, which makes maxDepth
    // 1002 although one order is alive.
    page->UpdateDepth();  // a destroyed entry is skipped and keeps its index
    EXPECT_EQ(page->maxDepth, 1002);
}

TEST_F(ItemTree, InPlaceChildrenBindWhereTheyAreAndMergeOnlyWhenAsked) {
    TestPage* page = Open("A");
    // Builds an item object by hand with one UIOrder listed in its own UIMono. That list is what a
    // merge copies into the page's orderList; without a merge the page's list keeps its size.
    auto makeCell = [&](const char* name) {
        engine::GameObject* cell = scene().CreateObject(name, &Rect(page, "EffectRoot")->gameObject(), true);
        cell->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        auto* mono = cell->AddComponent<UIMono>();
        mono->uiType = UIType::ITEM;
        mono->orderList.emplace_back(cell->AddComponent<UIOrder>());
        return mono;
    };
    UIMono* merged = makeCell("Merged");
    // This form merges without being asked: the cell's order lands right after the root and gets
    // 1001.
    auto* a = page->AddItem<TestItem>(merged, 1);
    EXPECT_EQ(a->gameObject()->parent()->name(), "EffectRoot") << "stays where it is";
    EXPECT_EQ(a->parent.get(), Rect(page, "EffectRoot"));
    EXPECT_EQ(Order(a), 1001);

    UIMono* plain = makeCell("Plain");
    // The flag decides about the orders only. The child is linked to the page in both cases, as
    // the ItemList size of 3 shows.
    auto* b = page->AddItemInstance<TestItem>(&plain->gameObject(), false);
    EXPECT_EQ(page->orderList()->size(), 2u) << "not merged";
    auto* c = page->AddItemInstance<TestItem>(&makeCell("Sorted")->gameObject(), true);
    EXPECT_EQ(page->orderList()->size(), 3u);
    EXPECT_EQ(page->ItemList.size(), 3u);
    EXPECT_EQ(b->parentItem, page);
    EXPECT_EQ(c->parentItem, page);

    // Created without a parent, the item is initialised but linked nowhere, so the unique_ptr is
    // its sole owner.
    std::unique_ptr<TestItem> loose = UIItem::CreateItem<TestItem>(makeCell("Loose"), 9);
    EXPECT_TRUE(loose->inited);
    EXPECT_EQ(loose->parentItem, nullptr);
    EXPECT_EQ(page->ItemList.size(), 3u);
}

TEST_F(ItemTree, MergingWithoutAnAnchorChangesNothing) {
    TestPage* page = Open("A");
    auto* rootCanvas = page->gameObject()->GetComponent<engine::Canvas>();
    engine::GameObject* outside = scene().CreateObject("Outside", nullptr, true);
    auto* stray = outside->AddComponent<UIOrder>();
    std::vector<engine::Ref<UIOrder>> orders{engine::Ref<UIOrder>(stray)};

    // 5 is a marker: a depth refresh would overwrite it with the page's base of 1000, so reading
    // it back tells whether a refresh ran.
    rootCanvas->SetSortingOrder(5);
    engine::GameObject* bare = scene().CreateObject("Bare", nullptr, true);
    page->InsertSortOrders(&bare->transform(), &orders);
    EXPECT_EQ(page->orderList()->size(), 1u);
    EXPECT_EQ(rootCanvas->sortingOrder(), 5) << "no anchor: no depth refresh";

    // The anchor does have a UIOrder, but one the page does not list. The insert finds no position
    // and adds nothing, while the refresh still runs and replaces the marker.
    page->InsertSortOrders(&outside->transform(), &orders);
    EXPECT_EQ(page->orderList()->size(), 1u) << "the anchor is not in the trunk's list";
    EXPECT_EQ(rootCanvas->sortingOrder(), 1000) << "but the depths are refreshed";

    // The root is in the list, so the same order now goes in behind it.
    page->InsertSortOrder(&page->gameObject()->transform(), stray);
    EXPECT_EQ(Orders(page), (std::vector<int>{1000, 1001}));
    page->RemoveUIOrder(stray);
    EXPECT_EQ(page->orderList()->size(), 1u);
}

TEST_F(ItemTree, AChildOfAnOwnerThatIsGoneIsDestroyedAndNotLinked) {
    TestPage* page = Open("A");
    engine::GameObject* cell = scene().CreateObject("Owner", page->gameObject(), true);
    cell->AddComponent<UIMono>()->uiType = UIType::ITEM;
    auto* owner = page->AddItemInstance<TestItem>(cell, false);
    // Destroys the owner's scene object at once. The TestItem itself is still held by the page, so
    // calling it below is valid although its object is gone.
    scene().DestroyImmediate(cell);
    // The owner sits beside EffectRoot and not in it, so the child count of EffectRoot below
    // depends on the loaded object alone. The count is taken a frame later because destruction
    // waits for the frame's end.
    auto* child = owner->AddItem<TestItem>(Rect(page, "EffectRoot"), "Pages/Item", {});
    EXPECT_TRUE(owner->ItemList.empty());
    Frames(1);
    EXPECT_EQ(Rect(page, "EffectRoot")->childCount(), 0);
    (void)child;
}

TEST_F(ItemTree, TypeFormsRefuseTypesThatAreNoItems) {
    TestPage* page = Open("A");
    // UIOrder is registered, so the lookup succeeds and the refusal comes from its not being an
    // item type.
    const engine::TypeInfo* notAnItem = engine::TypeRegistry::Instance().Find("UIOrder");
    ASSERT_TRUE(notAnItem);
    EXPECT_EQ(page->AddItem(*notAnItem, Rect(page, "EffectRoot"), "Pages/Item", {}), nullptr);
    EXPECT_EQ(page->AddItem(*notAnItem, page->uiMono.get(), {}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AddItem Type error. typeName:UIOrder "), 2);
    // The two AddItem forms log and return null; this one throws instead, so callers need a
    // different guard.
    EXPECT_THROW(page->AddItemInstance(*notAnItem, page->gameObject(), false), std::invalid_argument);
    EXPECT_TRUE(page->ItemList.empty());

    const engine::TypeInfo* item = engine::TypeRegistry::Instance().Find("TestItem");
    // Several arguments are stored in mArg as one vector of any, not unpacked.
    UIItem* built = page->AddItem(Rect(page, "EffectRoot"), "Pages/Item", *item, {std::any(1), std::any(2)});
    ASSERT_TRUE(built && built->inited);
    EXPECT_EQ(std::any_cast<std::vector<std::any>>(built->mArg).size(), 2u);
}

TEST_F(ItemTree, AbsentChildrenAreSkippedByThePasses) {
    TestPage* page = Open("A");
    auto* child = page->AddItem<TestItem>(Rect(page, "EffectRoot"), "Pages/Item", {});
    // The null goes to the front, so a pass that stopped there would miss the child behind it. The
    // child's frame count of 1 shows that the update went on.
    page->ItemList.insert(page->ItemList.begin(), nullptr);
    Frames(1);
    page->OnExitScene();
    page->OnEnterScene();
    EXPECT_EQ(child->frames, 1);
}

}  // namespace
}  // namespace quell::testing
