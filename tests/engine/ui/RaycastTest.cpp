/*
 * Checks which UI graphics a screen point hits, and in what order. The fixture builds canvases,
 * images and plain nodes in its own scene; HitsAt sends a point through the EventSystem and turns
 * the results into object names. Comparing whole name lists tests both what is hit and what lies
 * over what. Images left at the default rect overlap in the middle of the screen, so sorting,
 * groups, filters or facing must tell them apart.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Refuses points within `radius` of `centre`: a hole through which whatever lies below is hit.
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
    // Compares squared lengths, so no root is needed. A point exactly on the rim is refused, and
    // with the default radius of 0 the centre itself still is.
    bool IsRaycastLocationValid(glm::vec2 p, const Camera*) const override {
        const glm::vec2 d = p - centre;
        return d.x * d.x + d.y * d.y > radius * radius;
    }
};

// An overlay screen of 1080 x 1920; images are placed by the centre of their rect on the screen.
class Raycast : public ::testing::Test {
protected:
    // The camera test calls this again after clearing the scene, so that eventSystem points at a
    // live EventSystem.
    void SetUp() override {
        Screen::Set(1080, 1920);
        eventSystem = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }

    // A nested canvas is stretched over its parent, so positions inside it remain screen pixels.
    // With `raycaster` false its graphics are left to the raycaster of a canvas further up.
    GameObject* MakeCanvas(const std::string& name, int order = 0, GameObject* parent = nullptr,
                           bool overrideSorting = false, bool raycaster = true) {
        GameObject* obj = scene.CreateObject(name, parent, true);
        auto* canvas = obj->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        canvas->SetOverrideSorting(overrideSorting);
        if (raycaster) obj->AddComponent<GraphicRaycaster>();
        if (parent) Stretch(obj);
        return obj;
    }
    // Anchors on opposite corners with a zero size delta make the rect equal to the parent's.
    static void Stretch(GameObject* obj) {
        obj->rectTransform()->SetAnchorMin({0, 0});
        obj->rectTransform()->SetAnchorMax({1, 1});
        obj->rectTransform()->SetSizeDelta({0, 0});
    }
    // `centre` in screen pixels of the full-screen parent.
    Image* MakeImage(const std::string& name, GameObject* parent, glm::vec2 centre = {540, 960},
                     glm::vec2 size = {200, 200}) {
        // Both anchors sit on the parent's lower-left corner, so the position counts from there
        // and the size delta is the full size. The defaults cover x 440 to 640 and y 860 to 1060.
        GameObject* obj = scene.CreateObject(name, parent, true);
        obj->rectTransform()->SetAnchorMin({0, 0});
        obj->rectTransform()->SetAnchorMax({0, 0});
        obj->rectTransform()->SetAnchoredPosition(centre);
        obj->rectTransform()->SetSizeDelta(size);
        return obj->AddComponent<Image>();
    }
    // A node without a graphic adds no name to the hits; it carries a group or filter for its
    // children. Being stretched, it keeps their positions in screen pixels.
    GameObject* MakeNode(const std::string& name, GameObject* parent) {
        GameObject* obj = scene.CreateObject(name, parent, true);
        Stretch(obj);
        return obj;
    }

    Names HitsAt(glm::vec2 p) {
        PointerEventData data(eventSystem);
        data.position = p;
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        Names names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    Scene scene;
    EventSystem* eventSystem = nullptr;
};

TEST_F(Raycast, HitsComeTopmostFirstInTheGlobalDrawOrder) {
    GameObject* low = MakeCanvas("Low", -1);
    MakeImage("lowImage", low);
    GameObject* main = MakeCanvas("Main", 0);
    MakeImage("back", main);
    GameObject* popup =
        MakeCanvas("Popup", 10, main, true, false);  // sorted on its own, no raycaster of its own
    MakeImage("popupImage", popup);
    MakeImage("front", main);
    MakeImage("elsewhere", main, {100, 100});

    // popupImage leads through its order of 10, although front is a later sibling, and it is found
    // through Main's raycaster. Within Main the later sibling front lies over back; order -1 puts
    // lowImage last.
    EXPECT_EQ(HitsAt({540, 960}), (Names{"popupImage", "front", "back", "lowImage"}));
    // "elsewhere" covers 0 to 200 on both axes, clear of the images that start at x 440.
    EXPECT_EQ(HitsAt({100, 100}), (Names{"elsewhere"}));
    EXPECT_EQ(HitsAt({900, 1800}), Names{});
}

TEST_F(Raycast, RaycastTargetsAndGroupsDecideWhatBlocks) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("bottom", canvas);
    // Covers the same pixels as "bottom", yet appears in none of the lists below.
    MakeImage("decoration", canvas)->SetRaycastTarget(false);
    GameObject* panel = MakeNode("panel", canvas);
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeImage("panelImage", panel);
    // The island lies inside the panel, so islandImage answers to both groups until its own is
    // told to ignore parents.
    GameObject* island = MakeNode("island", panel);
    auto* islandGroup = island->AddComponent<CanvasGroup>();
    MakeImage("islandImage", island);

    EXPECT_EQ(HitsAt({540, 960}), (Names{"islandImage", "panelImage", "bottom"}));

    group->SetBlocksRaycasts(false);  // everything below lets raycasts through...
    EXPECT_EQ(HitsAt({540, 960}), (Names{"bottom"}));
    islandGroup->SetIgnoreParentGroups(true);  // ...up to a group that ignores its parents
    // panelImage stays out: ignoring parents frees what is under the island, not the rest of the
    // panel.
    EXPECT_EQ(HitsAt({540, 960}), (Names{"islandImage", "bottom"}));

    // Not interactable still blocks: a panel fading out must not let taps reach what lies under it.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    EXPECT_EQ(HitsAt({540, 960}), (Names{"islandImage", "panelImage", "bottom"}));
}

TEST_F(Raycast, MasksClipTheirChildren) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* viewport = MakeImage("viewport", canvas, {540, 960}, {200, 200});
    viewport->gameObject().AddComponent<RectMask2D>();
    // The position counts from the viewport's corner at (440, 860), so the row is centred on (540,
    // 960) and spans x 240 to 840. The mask ends at x 640, which leaves x 700 on the row but
    // clipped.
    MakeImage("row", &viewport->gameObject(), {100, 100}, {600, 100});  // runs out of the viewport

    EXPECT_EQ(HitsAt({540, 960}), (Names{"row", "viewport"}));
    EXPECT_EQ(HitsAt({700, 960}), Names{});  // on the row, outside the mask
}

TEST_F(Raycast, FiltersOnAParentPunchHoles) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("board", canvas, {540, 960}, {1080, 1920});
    GameObject* guide = MakeNode("guide", canvas);
    // The filter sits on the parent, which draws nothing, and acts on "shade" below it. "board" is
    // outside the guide and is not filtered.
    auto* hole = guide->AddComponent<HoleFilter>();
    hole->centre = {540, 960};
    hole->radius = 50;
    MakeImage("shade", guide, {540, 960}, {1080, 1920});

    // This point is 30 from the centre, inside the radius of 50, so the shade lets it through. The
    // next one is 140 away and hits both.
    EXPECT_EQ(HitsAt({540, 990}), (Names{"board"}));
    EXPECT_EQ(HitsAt({540, 1100}), (Names{"shade", "board"}));
    // A disabled filter has no say, so the same point hits the shade again.
    hole->SetEnabled(false);
    EXPECT_EQ(HitsAt({540, 990}), (Names{"shade", "board"}));
}

TEST_F(Raycast, GraphicsTurnedAwayAreSkippedUnlessAsked) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* card = MakeImage("card", canvas);
    // Half a turn about the vertical axis leaves the rect over the same pixels but shows its back.
    card->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    EXPECT_EQ(HitsAt({540, 960}), Names{});
    canvas->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(HitsAt({540, 960}), (Names{"card"}));
}

TEST_F(Raycast, EachGraphicBelongsToTheNearestRaycaster) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("a", canvas);
    // Same order and no override, so the inner canvas is drawn in hierarchy order, after "a".
    GameObject* inner = MakeCanvas("Inner", 0, canvas, false, true);
    MakeImage("b", inner);
    inner->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // The inner raycaster is off: its graphics are not hit, and the outer one does not take them.
    EXPECT_EQ(HitsAt({540, 960}), (Names{"a"}));
    inner->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    EXPECT_EQ(HitsAt({540, 960}), (Names{"b", "a"}));
}

TEST_F(Raycast, CameraCanvasesAreHitThroughTheirCamera) {
    for (bool orthographic : {true, false}) {
        // Each pass needs an empty scene: a "corner" left from the first would give the second two
        // hits. Clearing also removes the EventSystem, hence the new SetUp.
        Scene::Current()->Clear();
        SetUp();
        GameObject* camObj = scene.CreateObject("Camera");
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographic = orthographic;
        // A plane 100 in front of z = -10 lies at z = 90, the value expected below.
        camObj->transform().SetPosition({0, 0, -10});
        GameObject* canvas = MakeCanvas("Canvas");
        canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->GetComponent<Canvas>()->SetWorldCamera(cam);
        // Covers 50 to 150 on both axes: (120, 90) is inside, (300, 90) is not.
        MakeImage("corner", canvas, {100, 100}, {100, 100});

        PointerEventData data(eventSystem);
        data.position = {120, 90};
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        // Must be an ASSERT, as the lines below read results[0].
        ASSERT_EQ(results.size(), 1u) << (orthographic ? "orthographic" : "perspective");
        EXPECT_EQ(results[0].module->eventCamera(), cam);
        EXPECT_GT(results[0].distance, 0.0f);
        EXPECT_NEAR(results[0].worldPosition.z, 90.0f, 1e-3f);  // on the canvas plane, 100 in front
        EXPECT_EQ(HitsAt({300, 90}), Names{});
    }
}

}  // namespace
}  // namespace engine
