#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/SteppedApp.h"
#include "ui/input/CustomInputModule.h"
#include "ui/input/GameEventSystem.h"

namespace quell::testing {

// The game's UI set-up in a running application: a 1080 x 1920 screen, the root canvas "UIRoot"
// drawn by an orthographic camera (one canvas unit per pixel, a hundred pixels per world unit,
// the screen's centre at the world origin), the game's event system reading a scripted source,
// and a tween engine. Frames last kDt unless told otherwise.
class InputScene : public SteppedApp {
protected:
    static constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so tick sums are too

    InputScene() : SteppedApp(kDt, false) {
        engine::Screen::Set(1080, 1920);
        engine::Time::Reset();
        app->AddHook(engine::FramePhase::Poll, "input", [this] {
            input.BeginFrame();
            if (act_) act_(input.pointers());
            act_ = nullptr;
        });
        tweens.AttachTo(*app);

        module = CreateEventSystem<CustomInputModule>(scene());
        module->SetInputOverride(engine::Ref<engine::IInputSource>(&input));
        eventSystem = module->GetComponent<engine::EventSystem>();

        uiRoot = scene().CreateObject("UIRoot", nullptr, true);
        engine::GameObject* cameraObject = scene().CreateObject("UICamera", uiRoot);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 9.6f;
        camera->nearClipPlane = -100.0f;
        camera->farClipPlane = 100.0f;
        auto* canvas = uiRoot->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(0.0f);
        auto* scaler = uiRoot->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        uiRoot->AddComponent<engine::GraphicRaycaster>();
        canvas->UpdateRootLayout();
        Frame();  // the first frame of a clock has no duration
    }
    // The scene goes before the input and the tweens its objects use.
    ~InputScene() override { app.reset(); }

    // One frame of `dt`; `act` moves the pointers at its start, as a hand between frames would.
    void Frame(std::function<void(engine::PointerTracker&)> act = nullptr, float dt = kDt) {
        act_ = std::move(act);
        AdvanceFrame(dt);
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(nullptr, dt);
    }
    void Down(int finger, glm::vec2 at) {
        Frame([=](engine::PointerTracker& p) { p.FingerDown(finger, at); });
    }
    void Move(int finger, glm::vec2 at) {
        Frame([=](engine::PointerTracker& p) { p.FingerMove(finger, at); });
    }
    void Up(int finger, glm::vec2 at) {
        Frame([=](engine::PointerTracker& p) { p.FingerUp(finger, at); });
    }
    // Down and up within one frame.
    void Tap(int finger, glm::vec2 at) {
        Frame([=](engine::PointerTracker& p) {
            p.FingerDown(finger, at);
            p.FingerUp(finger, at);
        });
    }

    // A node of the root canvas placed by its centre in screen pixels.
    engine::GameObject* Node(const std::string& name, glm::vec2 centre, glm::vec2 size = {200.0f, 200.0f},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* go = scene().CreateObject(name, parent ? parent : uiRoot, true);
        engine::RectTransform* rt = go->rectTransform();
        if (!parent) {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
        }
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return go;
    }
    // A node with an image, which the raycaster hits.
    engine::GameObject* Box(const std::string& name, glm::vec2 centre, glm::vec2 size = {200.0f, 200.0f},
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Node(name, centre, size, parent);
        go->AddComponent<engine::Image>();
        return go;
    }

    // Screen pixels to world units through the UI camera.
    glm::vec2 World(glm::vec2 screen) const {
        const glm::vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        return {w.x, w.y};
    }

    engine::ScriptedInputSource input;
    engine::TweenEngine tweens;  // outlives the scene, whose objects it may animate
    CustomInputModule* module = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::GameObject* uiRoot = nullptr;
    engine::Camera* camera = nullptr;

private:
    std::function<void(engine::PointerTracker&)> act_;
};

}  // namespace quell::testing
