/*
 * Checks the item list that UGUIScrollView keeps over a ScrollRect: adding, looking up, removing
 * and clearing. The fixture wires the scroll rect to its content and runs a frame so the list can
 * pick both up at its start. Destroyed items are detected through Refs, which turn false once
 * their object is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/input/InputScene.h"
#include "ui/scroll/UGUIScrollView.h"

namespace quell::testing {
namespace {

// The ScrollRect gets its content before the first frame, because the list reads it from there
// when it starts.
class ScrollViewTest : public InputScene {
protected:
    ScrollViewTest() {
        engine::GameObject* view = Box("Scroll", {540.0f, 960.0f}, {600.0f, 300.0f});
        content = Node("Content", {0.0f, 0.0f}, {1000.0f, 300.0f}, view)->rectTransform();
        view->AddComponent<engine::ScrollRect>()->SetContent(content);
        list = view->AddComponent<UGUIScrollView>();
        Frame();  // starts
    }

    // Makes an item outside the content, hidden and at three times its size, so that a test can
    // see AddItem show it and bring its scale back to 1.
    engine::GameObject* Loose(const char* name) {
        engine::GameObject* item = Node(name, {100.0f, 200.0f}, {50.0f, 50.0f});
        item->transform().SetLocalScale({3.0f, 3.0f, 1.0f});
        item->SetActive(false);
        return item;
    }

    engine::RectTransform* content = nullptr;
    UGUIScrollView* list = nullptr;
};

TEST_F(ScrollViewTest, StartTakesTheScrollRectAndItsContent) {
    EXPECT_EQ(list->ScrollRect(), list->GetComponent<engine::ScrollRect>());
    EXPECT_EQ(list->Content(), content);
    // The scroll rect was never given a viewport, so there is none to take over.
    EXPECT_EQ(list->Viewport(), nullptr);
}

TEST_F(ScrollViewTest, AddedItemsMoveUnderTheContentWhereTheyStoodAndShow) {
    engine::GameObject* item = Loose("Item");
    // Taken before the move, since the new parent changes what the local position means.
    const glm::vec3 world = item->transform().position();
    list->AddItem(item);
    EXPECT_EQ(list->ItemCount(), 1);
    EXPECT_EQ(list->GetItem(0), item);
    EXPECT_EQ(item->parent(), &content->gameObject());
    EXPECT_NEAR(item->transform().position().x, world.x, 1e-4f);
    EXPECT_NEAR(item->transform().position().y, world.y, 1e-4f);
    EXPECT_EQ(item->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(item->activeSelf());
    // With one item, index 1 is just past the end. A lookup throws on a bad index, whereas
    // RemoveItemAt ignores it.
    EXPECT_THROW(list->GetItem(1), std::out_of_range);
    EXPECT_THROW(list->GetItem(-1), std::out_of_range);
}

TEST_F(ScrollViewTest, RemovalsForgetDestroyOnlyWhenAskedAndIgnoreBadIndices) {
    engine::GameObject* a = Loose("A");
    engine::GameObject* b = Loose("B");
    engine::GameObject* c = Loose("C");
    for (auto* item : {a, b, c}) list->AddItem(item);
    engine::Ref<engine::GameObject> refA(a), refB(b), refC(c);

    list->RemoveItemAt(-1, true);
    list->RemoveItemAt(3, true);
    EXPECT_EQ(list->ItemCount(), 3);

    // Taking out index 1 leaves A and C; forgetting A then moves C down to index 0.
    list->RemoveItemAt(1, true);
    list->RemoveItem(a, false);
    EXPECT_EQ(list->ItemCount(), 1);
    EXPECT_EQ(list->GetItem(0), c);

    engine::GameObject* stranger = Loose("Stranger");
    engine::Ref<engine::GameObject> refStranger(stranger);
    list->RemoveItem(stranger, true);  // never listed, destroyed all the same
    // Lets a destruction that waits for the end of the frame take effect before the Refs are read.
    Frame();
    EXPECT_TRUE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refStranger);
    EXPECT_TRUE(refC);
}

TEST_F(ScrollViewTest, ClearingSkipsItemsAlreadyGoneAndAlwaysEmptiesTheList) {
    engine::GameObject* a = Loose("A");
    engine::GameObject* b = Loose("B");
    list->AddItem(a);
    list->AddItem(b);
    engine::Ref<engine::GameObject> refB(b);
    // A dies while still listed, so clearing meets an entry whose object is gone and must go on to
    // B.
    engine::DestroyImmediate(a);
    list->ClearItems(true);
    EXPECT_EQ(list->ItemCount(), 0);
    Frame();
    EXPECT_FALSE(refB);

    engine::GameObject* kept = Loose("Kept");
    list->AddItem(kept);
    list->ClearItems(false);
    Frame();
    EXPECT_EQ(list->ItemCount(), 0);
    // Without destroying, only the list lets go: the object stays alive under the content.
    EXPECT_EQ(kept->parent(), &content->gameObject());
}

}  // namespace
}  // namespace quell::testing
