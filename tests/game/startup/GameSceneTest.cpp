#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "core/singleton/MonoSingletonCreator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameScene.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class GameSceneTest : public testing::AppFixture {
protected:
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
    EXPECT_TRUE(main->gameObject().dontDestroyOnLoad());
    ASSERT_NE(uiRoot, nullptr);
    EXPECT_EQ(uiRoot->parent(), &main->gameObject());
    ASSERT_NE(uiRoot->rectTransform(), nullptr);
    auto* canvas = uiRoot->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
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
    canvas->UpdateRootLayout();
    const glm::vec3 start = camera->transform().position();
    for (auto [w, h] :
         std::vector<std::pair<int, int>>{{1080, 1920}, {720, 1280}, {1440, 2560}, {1080, 1920}}) {
        engine::Screen::Set(w, h);
        for (int i = 0; i < 5; ++i) canvas->UpdateRootLayout();
        const glm::vec3 now = camera->transform().position();
        EXPECT_NEAR(now.x, start.x, 1e-3f);
        EXPECT_NEAR(now.y, start.y, 1e-3f);
        EXPECT_NEAR(now.z, start.z, 1e-3f);
    }
    EXPECT_NEAR(uiRoot->rectTransform()->size().x, 1080.0f, 0.5f);
}

TEST_F(GameSceneTest, PointsOnTheScreenHitTheUi) {
    engine::GameObject* button = scene().CreateObject("Button", uiRoot, true);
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
    EXPECT_EQ(hits({110, 90}), 1u);
    EXPECT_EQ(hits({300, 300}), 0u);
}

}  // namespace
}  // namespace quell
