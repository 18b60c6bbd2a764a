/*
 * Builds small canvas trees and checks the flat list that CollectDrawOrder makes from them: which
 * graphics are in it, in what order, and with what alpha, clip rectangle, visibility and camera.
 * MakeCanvas and MakeImage build the tree, Names reduces a fresh list to the order of its names,
 * and Find picks one item for closer checks. The list is a snapshot, so a test that changes the
 * scene collects again before it looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    // The expected positions depend on this size: an unshifted image is centred at (540, 960).
    void SetUp() override { Screen::Set(1080, 1920); }

    GameObject* MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr,
                           bool overrideSorting = false) {
        GameObject* obj = scene.CreateObject(name, parent, true);
        auto* canvas = obj->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        canvas->SetOverrideSorting(overrideSorting);
        // A nested canvas is stretched over its parent, with anchors at both ends and no extra
        // size.
        if (parent) {
            obj->rectTransform()->SetAnchorMin({0, 0});
            obj->rectTransform()->SetAnchorMax({1, 1});
            obj->rectTransform()->SetSizeDelta({0, 0});
        }
        return obj;
    }
    Image* MakeImage(const std::string& name, GameObject* parent, glm::vec2 pos = {0, 0},
                     glm::vec2 size = {100, 100}) {
        GameObject* obj = scene.CreateObject(name, parent, true);
        obj->rectTransform()->SetAnchoredPosition(pos);
        obj->rectTransform()->SetSizeDelta(size);
        return obj->AddComponent<Image>();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const DrawItem& item : CollectDrawOrder(scene))
            names.push_back(item.graphic->gameObject().name());
        return names;
    }
    // Returns the first match as a pointer into the given list, so the list must outlive it and
    // must not be refilled in between. Names need to be unique within a test.
    const DrawItem* Find(const std::vector<DrawItem>& items, const std::string& name) {
        for (const DrawItem& item : items)
            if (item.graphic->gameObject().name() == name) return &item;
        return nullptr;
    }

    Scene scene;
};

TEST_F(DrawOrderTest, RootCanvasesSortByOrderAndNestedOverridesJoinTheGlobalList) {
    GameObject* a = MakeCanvas("A", 0);
    MakeImage("a1", a);
    GameObject* n1 = MakeCanvas("N1", 5, a, true);
    MakeImage("n1", n1);
    GameObject* n2 = MakeCanvas("N2", 99, a, false);  // no override: draws in A's order
    MakeImage("n2", n2);
    // Although N3 lies inside N1, which sorts at 5, its own -3 puts it in front of everything else
    // in the list, even the root canvas B at -1.
    GameObject* n3 = MakeCanvas("N3", -3, n1, true);  // nested twice, sorted on its own
    MakeImage("n3", n3);
    MakeImage("a2", a);
    GameObject* b = MakeCanvas("B", -1);
    MakeImage("b1", b);
    GameObject* c = MakeCanvas("C", 5);  // ties with N1: hierarchy order decides
    MakeImage("c1", c);
    MakeImage("outside", scene.CreateObject("NoCanvas", nullptr, true));  // not under a canvas: not drawn

    // By order this is -3 for n3, -1 for b1, 0 for a1, n2 and a2 in hierarchy order, and 5 for n1
    // and c1. The 99 on N2 has no effect.
    EXPECT_EQ(Names(), (std::vector<std::string>{"n3", "b1", "a1", "n2", "a2", "n1", "c1"}));

    auto items = CollectDrawOrder(scene);
    // Without an override, the item names the canvas whose order it is drawn in, not the nearest
    // one above it.
    EXPECT_EQ(Find(items, "n2")->canvas.get(), a->GetComponent<Canvas>());
    EXPECT_EQ(Find(items, "n3")->sortingOrder, -3);
    // An overriding canvas sorts on its own, yet its root is still the outermost canvas.
    EXPECT_EQ(Find(items, "n3")->rootCanvas.get(), a->GetComponent<Canvas>());

    c->GetComponent<Canvas>()->SetSortingOrder(-10);
    EXPECT_EQ(Names().front(), "c1");
}

TEST_F(DrawOrderTest, SkipsInactiveObjectsDisabledGraphicsAndDisabledCanvases) {
    GameObject* a = MakeCanvas("A", 0);
    MakeImage("shown", a);
    MakeImage("off", a)->SetEnabled(false);
    Image* hidden = MakeImage("hidden", a);
    // This image is active and enabled itself, but the inactive object above it removes it too.
    MakeImage("underHidden", &hidden->gameObject());
    hidden->gameObject().SetActive(false);
    Image* parent = MakeImage("parent", a);
    // The reverse does not hold: an inactive child leaves its parent in the list.
    MakeImage("inactiveChild", &parent->gameObject())->gameObject().SetActive(false);
    GameObject* b = MakeCanvas("B", 1);
    MakeImage("underDisabledCanvas", b);
    b->GetComponent<Canvas>()->SetEnabled(false);

    EXPECT_EQ(Names(), (std::vector<std::string>{"shown", "parent"}));
}

TEST_F(DrawOrderTest, CanvasGroupsMultiplyAlphaUntilOneIgnoresItsParents) {
    GameObject* a = MakeCanvas("A", 0);
    auto* outer = a->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    Image* mid = MakeImage("mid", a);
    auto* midGroup = mid->gameObject().AddComponent<CanvasGroup>();
    midGroup->SetAlpha(0.5f);
    midGroup->SetBlocksRaycasts(false);
    MakeImage("inner", &mid->gameObject());
    Image* reset = MakeImage("reset", &mid->gameObject());
    auto* resetGroup = reset->gameObject().AddComponent<CanvasGroup>();
    // Ignoring the parents drops both their alpha and their raycast blocking: the result is 0.8
    // and not 0.25 * 0.8 = 0.2, and raycasts are blocked again.
    resetGroup->SetIgnoreParentGroups(true);
    resetGroup->SetAlpha(0.8f);
    GameObject* nested = MakeCanvas("Nested", 3, &mid->gameObject(), true);
    MakeImage("nested", nested);

    auto items = CollectDrawOrder(scene);
    // The image's own group and the one on the canvas multiply: 0.5 * 0.5 = 0.25. The child
    // "inner" has no group and takes over the same product.
    EXPECT_FLOAT_EQ(Find(items, "mid")->alpha, 0.25f);
    EXPECT_FLOAT_EQ(Find(items, "inner")->alpha, 0.25f);
    EXPECT_FALSE(Find(items, "inner")->blocksRaycasts);
    EXPECT_FLOAT_EQ(Find(items, "reset")->alpha, 0.8f);
    EXPECT_TRUE(Find(items, "reset")->blocksRaycasts);
    EXPECT_FLOAT_EQ(Find(items, "nested")->alpha, 0.25f);  // groups reach into nested canvases

    // A disabled group counts as if it were not there: only the outer 0.5 remains, and raycasts
    // are blocked again.
    midGroup->SetEnabled(false);
    items = CollectDrawOrder(scene);
    EXPECT_FLOAT_EQ(Find(items, "inner")->alpha, 0.5f);
    EXPECT_TRUE(Find(items, "inner")->blocksRaycasts);
}

TEST_F(DrawOrderTest, MasksClipDescendantsToTheirScreenRectsIntersected) {
    GameObject* a = MakeCanvas("A", 0);
    Image* outer = MakeImage("outer", a, {0, 0}, {400, 400});  // centred: 340..740 x 760..1160
    outer->gameObject().AddComponent<RectMask2D>();
    Image* inner = MakeImage("inner", &outer->gameObject(), {150, 0}, {200, 200});  // 590..790
    auto* mask = inner->gameObject().AddComponent<Mask>();
    MakeImage("leaf", &inner->gameObject());
    MakeImage("free", a);

    auto items = CollectDrawOrder(scene);
    const DrawItem* leaf = Find(items, "leaf");
    ASSERT_TRUE(leaf->clipped);
    // Outer spans x 340..740 and inner 590..790, so they share 590..740, which is 150 wide.
    // Inner's 860..1060 lies wholly within outer's height, so the full 200 remains.
    EXPECT_EQ(leaf->clipRect, Rect(590, 860, 150, 200));
    // The clip of a RectMask2D is also set on the graphic of its own object.
    EXPECT_EQ(Find(items, "outer")->clipRect, Rect(340, 760, 400, 400));
    EXPECT_FALSE(Find(items, "free")->clipped);
    EXPECT_TRUE(Find(items, "inner")->visible);

    // A hidden mask graphic stays in the list, marked as not visible, and its children are still
    // drawn.
    mask->SetShowMaskGraphic(false);
    items = CollectDrawOrder(scene);
    EXPECT_FALSE(Find(items, "inner")->visible);
    EXPECT_TRUE(Find(items, "leaf")->visible);
}

TEST_F(DrawOrderTest, CameraCanvasesDrawBeneathOverlaysWhateverTheirOrder) {
    GameObject* camObj = scene.CreateObject("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    camObj->transform().SetPosition({0, 0, -10});
    // The orders are chosen to oppose the expected result: 100 for the camera canvas against -100
    // for the overlay. Sorting by order alone would put the overlay first.
    GameObject* world = MakeCanvas("World", 100);
    world->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->GetComponent<Canvas>()->SetWorldCamera(cam);
    MakeImage("world", world, {0, 0}, {1080, 1920});
    MakeImage("overlay", MakeCanvas("Overlay", -100));

    auto items = CollectDrawOrder(scene);
    EXPECT_EQ(Names(), (std::vector<std::string>{"world", "overlay"}));
    EXPECT_EQ(items[0].camera.get(), cam);

    // The camera canvas fills the camera's view: its corners land on the screen's corners.
    glm::mat4 m = LocalToScreenMatrix(items[0].graphic->transform(), cam);
    // The image is 1080 x 1920 around its centre, so (540, 960) is its far corner in local units.
    // Dividing by w below turns the result into pixels.
    glm::vec4 corner = m * glm::vec4(540, 960, 0, 1);
    EXPECT_NEAR(corner.x / corner.w, 1080, 0.05);
    EXPECT_NEAR(corner.y / corner.w, 1920, 0.05);
}

}  // namespace
}  // namespace engine
