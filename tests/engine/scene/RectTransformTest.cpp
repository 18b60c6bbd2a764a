/*
 * Checks how rectangles are derived from anchors, size delta, pivot and parent, and how they map
 * to the screen. The first test works out a child's rect and corners from its parent's size. The
 * second reads a child's values, changes something above it, and reads again to catch stale
 * results. The last sends points through an orthographic camera in both directions.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

TEST(RectTransform, StretchedChildFollowsTheParentRect) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p", nullptr, true);
    RectTransform& pr = *parent->rectTransform();
    pr.SetSizeDelta({400, 200});
    GameObject* child = scene.CreateObject("c", parent, true);
    RectTransform& cr = *child->rectTransform();
    cr.SetAnchorMin({0, 0});
    cr.SetAnchorMax({1, 1});
    cr.SetSizeDelta({-20, -20});
    // With anchors on opposite parent corners, the size delta is added to the parent's size: 400 -
    // 20 = 380 and 200 - 20 = 180. The centred pivot puts the minimum at -190, -90.
    EXPECT_EQ(cr.rect(), Rect(-190, -90, 380, 180));
    // Anchored at the parent's top-right corner, pivot at its own top-right.
    cr.SetAnchorMin({1, 1});
    cr.SetAnchorMax({1, 1});
    cr.SetPivot({1, 1});
    cr.SetSizeDelta({50, 30});
    cr.SetAnchoredPosition({-10, -10});
    auto corners = cr.GetWorldCorners();
    // The parent's top-right corner is at 200, 100, and the offset of -10 moves the child's pivot
    // to 190, 90. Taking off its size of 50 by 30 gives the bottom-left corner, 140, 60.
    EXPECT_FLOAT_EQ(corners[2].x, 190);  // top-right
    EXPECT_FLOAT_EQ(corners[2].y, 90);
    EXPECT_FLOAT_EQ(corners[0].x, 140);  // bottom-left
    EXPECT_FLOAT_EQ(corners[0].y, 60);
}

// World placements and rects are kept between changes: each kind of change must still reach the
// objects below it.
TEST(RectTransform, KeptPlacementsFollowEveryChangeAbove) {
    Scene scene;
    GameObject* a = scene.CreateObject("a", nullptr, true);
    GameObject* b = scene.CreateObject("b", nullptr, true);
    GameObject* child = scene.CreateObject("c", a, true);
    RectTransform& cr = *child->rectTransform();
    cr.SetAnchorMin({0, 0});
    cr.SetAnchorMax({1, 1});
    cr.SetSizeDelta({0, 0});
    a->rectTransform()->SetSizeDelta({100, 50});
    b->rectTransform()->SetSizeDelta({300, 30});
    b->rectTransform()->SetAnchoredPosition({1000, 0});
    // Reading here matters: it makes the child work out its values before the changes that must
    // outdate them.
    EXPECT_EQ(cr.rect().size(), glm::vec2(100, 50));
    EXPECT_EQ(cr.position(), glm::vec3(0));

    a->rectTransform()->SetAnchoredPosition({10, 20});  // the parent moves
    EXPECT_EQ(cr.position(), glm::vec3(10, 20, 0));
    a->transform().SetLocalScale({2, 2, 1});  // and scales
    // The parent sits at 10, 20 with scale 2, so the child's point 1, 1 lands at 10 + 2 and 20 +
    // 2.
    EXPECT_EQ(cr.TransformPoint({1, 1, 0}), glm::vec3(12, 22, 0));
    a->rectTransform()->SetSizeDelta({80, 40});  // the parent's size
    EXPECT_EQ(cr.rect().size(), glm::vec2(80, 40));
    a->rectTransform()->SetOffsetMax({50, 30});  // edges set by layout code
    EXPECT_EQ(cr.rect().size(), a->rectTransform()->rect().size());

    child->SetParent(b, false);  // another parent
    EXPECT_EQ(cr.rect().size(), glm::vec2(300, 30));
    EXPECT_EQ(cr.position(), glm::vec3(1000, 0, 0));
    // The anchors still span b's width of 300, so a width of 20 needs a horizontal size delta of
    // -280.
    cr.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 20);
    EXPECT_EQ(cr.rect().width, 20);
}

TEST(RectTransform, ContainsScreenPointsThroughAnOrthographicCamera) {
    Screen::Set(1080, 1920);
    Scene scene;
    GameObject* camObj = scene.CreateObject("cam");
    auto* cam = camObj->AddComponent<Camera>();
    // This is half the visible height, so 1920 world units cover 1920 pixels and one unit equals
    // one pixel. World origin falls on the screen centre, 540, 960.
    cam->orthographicSize = 960;
    camObj->transform().SetPosition({0, 0, -100});
    GameObject* box = scene.CreateObject("box", nullptr, true);
    box->rectTransform()->SetSizeDelta({200, 100});
    box->transform().SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall on screen
    glm::vec2 center{540, 960};
    EXPECT_TRUE(box->rectTransform()->ContainsScreenPoint(center, cam));
    EXPECT_TRUE(box->rectTransform()->ContainsScreenPoint(center + glm::vec2(0, 95), cam));
    EXPECT_FALSE(box->rectTransform()->ContainsScreenPoint(center + glm::vec2(95, 0), cam));
    glm::vec3 s = cam->WorldToScreenPoint({100, 0, 0});
    // World x 100 is 100 pixels right of the centre at 540. The z value is the distance from the
    // camera, 0 - (-100) = 100, which the way back needs.
    EXPECT_FLOAT_EQ(s.x, 640);
    EXPECT_FLOAT_EQ(s.z, 100);
    glm::vec3 w = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(w.x, 100, 1e-3);
}

}  // namespace
}  // namespace engine
