#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/SteppedApp.h"

namespace engine::testing {

// A running application at 60 frames a second with an overlay canvas of 1080 x 1920 (one canvas
// unit per screen pixel), an event system reading a scripted source, and the layout pass.
class ControlsScene : public quell::testing::SteppedApp {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    ControlsScene() : SteppedApp(kDt) {}
    // The scene goes before the input its event system reads.
    ~ControlsScene() override { app.reset(); }

    void SetUp() override {
        Screen::Set(1080, 1920);
        Time::Reset();
        app->AddHook(FramePhase::Poll, "input", [this] {
            input.BeginFrame();
            if (act_) act_(input.pointers());
            act_ = nullptr;
        });
        LayoutRebuilder::AttachTo(*app);
        GameObject* es = scene().CreateObject("EventSystem");
        eventSystem = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>()->SetInputOverride(Ref<IInputSource>(&input));
        canvas = scene().CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }

    // One frame; `act` moves the pointers at its start, as a player's hand between frames would.
    void Frame(std::function<void(PointerTracker&)> act = nullptr) {
        act_ = std::move(act);
        AdvanceFrame(kDt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Tap(glm::vec2 at) {
        Frame([at](PointerTracker& p) { p.FingerDown(0, at); });
        Frame([at](PointerTracker& p) { p.FingerUp(0, at); });
    }
    // Press at `from`, move to `to` in `steps` frames, and lift there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, bool lift = true) {
        Frame([from](PointerTracker& p) { p.FingerDown(0, from); });
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Frame([at](PointerTracker& p) { p.FingerMove(0, at); });
        }
        if (lift) Frame([to](PointerTracker& p) { p.FingerUp(0, to); });
    }

    // A rect placed by its centre in screen pixels (anchored at the parent's bottom-left corner).
    GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
        GameObject* go = scene().CreateObject(name, parent, true);
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return go;
    }
    // A node filling its parent.
    GameObject* Fill(const std::string& name, GameObject* parent) {
        GameObject* go = scene().CreateObject(name, parent, true);
        go->rectTransform()->SetAnchorMin({0, 0});
        go->rectTransform()->SetAnchorMax({1, 1});
        go->rectTransform()->SetSizeDelta({0, 0});
        return go;
    }
    // A node with an image, which the raycaster hits.
    GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
        GameObject* go = Node(name, parent, centre, size);
        go->AddComponent<Image>();
        return go;
    }

    ScriptedInputSource input;
    EventSystem* eventSystem = nullptr;
    GameObject* canvas = nullptr;

private:
    std::function<void(PointerTracker&)> act_;
};

}  // namespace engine::testing
