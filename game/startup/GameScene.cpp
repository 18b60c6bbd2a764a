#include "game/startup/GameScene.h"

#include "core/async/AsyncProcessorManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameTypes.h"
#include "ui/adapt/AdaptiveScreen.h"
#include "ui/input/GameEventSystem.h"

namespace quell {

namespace {

constexpr int kUiLayer = 5;

void BuildUiRoot(engine::Scene& scene, engine::GameObject& gameMain) {
    engine::GameObject* uiRoot = scene.CreateObject("UIRoot", &gameMain, true);
    uiRoot->SetLayer(kUiLayer);

    engine::GameObject* cameraObject = scene.CreateObject("UICamera", uiRoot);
    cameraObject->SetLayer(kUiLayer);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    camera->cullingMask = 1 << kUiLayer;
    camera->depth = 1.0f;
    // The canvas follows its camera and the camera rides on the canvas; at distance zero neither
    // pushes the other away. The near plane behind them keeps the canvas in front of the rays.
    camera->nearClipPlane = -100.0f;
    camera->farClipPlane = 100.0f;

    auto* canvas = uiRoot->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(0.0f);
    auto* scaler = uiRoot->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // Screens narrower than the reference scale with their width, the others with their height.
    uiRoot->AddComponent<AdaptiveScreen>();
    uiRoot->AddComponent<engine::GraphicRaycaster>();
}

}  // namespace

GameMain* BuildGameScene(engine::Application& app) {
    engine::Scene& scene = app.scene();
    RegisterGameTypes();
    AsyncProcessorManager::Install(app);
    engine::GameObject* gameMain = scene.CreateObject("GameMain");
    BuildUiRoot(scene, *gameMain);
    CreateEventSystem<CustomInputModule>(scene);
    auto* main = gameMain->AddComponent<GameMain>();
    app.SetMainComponent(main);
    return main;
}

}  // namespace quell
