/*
 * Builds the game's scene and checks its UI root: the object tree, the camera, the scaling on
 * different screen shapes and the hit test. The fixture sets the screen size before building,
 * because the canvas chooses its scaling from the screen when it wakes. No frames run here; tests
 * that change the screen call the layout themselves, which keeps each step visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "core/singleton/MonoSingletonCreator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameScene.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/adapt/AdaptiveScreen.h"

namespace quell {
namespace {

class GameSceneTest : public testing::AppFixture {
protected:
    // The screen comes first: built on another shape, the canvas would start with another scaling.
    // 1080 x 1920 is the reference size, so one canvas unit is one pixel until a test changes it.
    GameSceneTest() {
        MonoSingletonCreator::ResetApplicationQuit();
        engine::Screen::Set(1080, 1920);
        main = BuildGameScene(*app);
        uiRoot = main->gameObject().FindChild("UIRoot");
    }

    GameMain* main = nullptr;
    engine::GameObject* uiRoot = nullptr;
};

TEST_F(GameSceneTest, GameMainHoldsTheUiRootWithItsCamera) {
    EXPECT_EQ(scene().FindActive("GameMain"), &main->gameObject());
    // The UI root is a child of this object, so it stays alive with it when another scene is
    // loaded.
    EXPECT_TRUE(main->gameObject().dontDestroyOnLoad());
    ASSERT_NE(uiRoot, nullptr);
    EXPECT_EQ(uiRoot->parent(), &main->gameObject());
    ASSERT_NE(uiRoot->rectTransform(), nullptr);
    auto* canvas = uiRoot->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    // Searched for below the root, then compared with the camera the canvas uses, so the two must
    // be the same one.
    auto* camera = uiRoot->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(GameMain::Instance(), main);
}

// The canvas is laid out in front of its camera, and the camera rides on the canvas: the pair must
// stay where it is however often the layout runs and whatever the screen size.
TEST_F(GameSceneTest, TheUiCameraStaysPutWhileTheCanvasFollowsIt) {
    auto* canvas = uiRoot->GetComponent<engine::Canvas>();
    auto* camera = canvas->worldCamera();
    // Lets the layout settle once, so that the starting position is a laid-out one.
    canvas->UpdateRootLayout();
    const glm::vec3 start = camera->transform().position();
    for (auto [w, h] :
         std::vector<std::pair<int, int>>{{1080, 1920}, {720, 1280}, {1440, 2560}, {1080, 1920}}) {
        engine::Screen::Set(w, h);
        // Repeated because canvas and camera depend on each other: an error too small to see in
        // one pass would add up over five.
        for (int i = 0; i < 5; ++i) canvas->UpdateRootLayout();
        const glm::vec3 now = camera->transform().position();
        EXPECT_NEAR(now.x, start.x, 1e-3f);
        EXPECT_NEAR(now.y, start.y, 1e-3f);
        EXPECT_NEAR(now.z, start.z, 1e-3f);
    }
    // The list of sizes ends with the reference size again, so the root has to be back at a width
    // of 1080.
    EXPECT_NEAR(uiRoot->rectTransform()->size().x, 1080.0f, 0.5f);
}

// The main canvas picks its scaling from the screen's shape, so the 1080 x 1920 reference always
// fits inside the screen: tall phones gain height, tablets gain width, nothing is cut off.
TEST_F(GameSceneTest, TheMainCanvasKeepsTheWholeReferenceOnEveryScreenShape) {
    auto* adaptive = uiRoot->GetComponent<AdaptiveScreen>();
    auto* scaler = uiRoot->GetComponent<engine::CanvasScaler>();
    ASSERT_TRUE(adaptive && scaler);
    EXPECT_EQ(AdaptiveScreen::canvasScaler.get(), scaler);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f) << "the reference shape itself scales with the height";
    // A match of 0 scales by the width and 1 by the height. The root size is in canvas units, not
    // pixels.
    struct Shape {
        int w, h;
        float match, rootW, rootH;
    };
    auto* canvas = uiRoot->GetComponent<engine::Canvas>();
    // 1080 x 2400 is narrower than 9:16, so the width decides: scale 1, height 2400. 1536 x 2048
    // is wider, so the height decides: 2048 / 1920 = 1.067, and 1536 / 1.067 = 1440. 540 x 960 has
    // the reference shape at half scale. 720 x 1600 scales by 720 / 1080 = 2/3, and 1600 / (2/3) =
    // 2400.
    for (const Shape& shape : {Shape{1080, 2400, 0.0f, 1080, 2400}, Shape{1536, 2048, 1.0f, 1440, 1920},
                               Shape{540, 960, 1.0f, 1080, 1920}, Shape{720, 1600, 0.0f, 1080, 2400}}) {
        engine::Screen::Set(shape.w, shape.h);
        adaptive->Awake();  // what a canvas made on this screen decides
        canvas->UpdateRootLayout();
        EXPECT_EQ(scaler->matchWidthOrHeight(), shape.match) << shape.w << "x" << shape.h;
        EXPECT_NEAR(uiRoot->rectTransform()->size().x, shape.rootW, 0.5f) << shape.w << "x" << shape.h;
        EXPECT_NEAR(uiRoot->rectTransform()->size().y, shape.rootH, 0.5f) << shape.w << "x" << shape.h;
    }
}

TEST_F(GameSceneTest, PointsOnTheScreenHitTheUi) {
    engine::GameObject* button = scene().CreateObject("Button", uiRoot, true);
    // Both anchors sit in the corner at (0, 0), so the position is counted from that corner and
    // the size delta is the full size.
    button->rectTransform()->SetAnchorMin({0, 0});
    button->rectTransform()->SetAnchorMax({0, 0});
    button->rectTransform()->SetAnchoredPosition({100, 100});
    button->rectTransform()->SetSizeDelta({100, 100});
    button->AddComponent<engine::Image>();
    auto* eventSystem = scene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

    auto hits = [&](glm::vec2 at) {
        engine::PointerEventData data(eventSystem);
        data.position = at;
        std::vector<engine::RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        return results.size();
    };
    // The first point is 10 units off the button's position on each axis, well within its size of
    // 100; the second is 200 units off and misses.
    EXPECT_EQ(hits({110, 90}), 1u);
    EXPECT_EQ(hits({300, 300}), 0u);
}

}  // namespace
}  // namespace quell
