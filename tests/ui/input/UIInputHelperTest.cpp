/*
 * Checks that UIInputHelper supplies an event system when the scene has none and keeps the one it
 * finds otherwise. The first case builds a bare application of its own, since InputScene creates
 * an event system in its constructor; the second relies on exactly that. Both let a frame pass and
 * then count the event systems in the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/CustomInputModule.h"
#include "ui/input/GameEventSystem.h"
#include "ui/input/UIInputHelper.h"

namespace quell::testing {
namespace {

TEST(UIInputHelperTest, ASceneWithoutAnEventSystemGetsOneWithTheStandardModule) {
    engine::Screen::Set(1080, 1920);  // a threshold above the engine's default
    const TempFolder data;
    engine::ApplicationConfig config;
    config.dataDir = data.path();
    engine::Application app(config, std::make_unique<engine::ManualFrameClock>());
    auto* helper = app.scene().CreateObject("Helper")->AddComponent<UIInputHelper>();
    // The helper's result is read only after one step of the application.
    app.Step();

    EXPECT_FALSE(helper->isOldEventSystem);
    engine::GameObject* created = nullptr;
    int systems = 0;
    app.scene().ForEachObject([&](engine::GameObject& go) {
        if (!go.GetComponent<engine::EventSystem>()) return;
        ++systems;
        created = &go;
    });
    // Stops the test unless exactly one was found, which also ensures that created is not null
    // below.
    ASSERT_EQ(systems, 1);
    EXPECT_EQ(created->name(), "EventSystem");
    EXPECT_TRUE(created->dontDestroyOnLoad());
    EXPECT_EQ(created->GetComponent<engine::EventSystem>()->pixelDragThreshold, DragThresholdPixels())
        << "made in the same place as the game's, so with the same drag threshold";
    auto* module = created->GetComponent<engine::StandaloneInputModule>();
    ASSERT_NE(module, nullptr);
    // A lookup by base type can return a derived module, so the cast rules out the game's own.
    EXPECT_EQ(dynamic_cast<CustomInputModule*>(module), nullptr);
}

// GoogleTest does not allow TEST and TEST_F to share a suite name, so the fixture gets another.
class UIInputHelperInGameScene : public InputScene {};

TEST_F(UIInputHelperInGameScene, AnExistingEventSystemIsKept) {
    auto* helper = scene().CreateObject("Helper")->AddComponent<UIInputHelper>();
    Frame();
    EXPECT_TRUE(helper->isOldEventSystem);
    int systems = 0;
    scene().ForEachObject(
        [&](engine::GameObject& go) { systems += go.GetComponent<engine::EventSystem>() ? 1 : 0; });
    EXPECT_EQ(systems, 1);
}

}  // namespace
}  // namespace quell::testing
