/*
 * Supplies the scene, raycaster and recording components that event tests share. A pointer
 * position is matched against the rectangles in RectRaycaster, the event system picks handlers
 * from the hits, and probes append what they receive to one log. EventSceneTest joins these parts
 * without an Application and runs a frame at a time. Within a frame, time advances first, then the
 * input begins its frame and receives pointer changes, and only then does the event system tick.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine::testing {

// Every event any probe receives, as "object.Event".
inline std::vector<std::string>& EventLog() {
    // An inline function has one static across all translation units, so every test file sees the
    // same log. It survives from test to test, which is why fixtures clear it.
    static std::vector<std::string> log;
    return log;
}

// A raycaster over screen rectangles, topmost first, standing in for graphics.
class RectRaycaster : public BaseRaycaster {
public:
    // The order of this list is the stacking order, with the first entry on top.
    std::vector<std::pair<Ref<GameObject>, Rect>> targets;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        int index = 0;
        for (const auto& [go, rect] : targets) {
            // Empty references, inactive objects and misses are skipped before the index moves on,
            // so hits are numbered without gaps.
            if (!go || !go->activeInHierarchy() || !rect.Contains(data.position)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.module = Ref<BaseRaycaster>(this);
            // Depth falls as the index rises, so earlier targets rank higher. With three targets
            // and the first one missed, the second gets depth 3 and index 0, and the third gets
            // depth 2 and index 1. The index must be incremented after the depth is computed.
            r.depth = static_cast<int>(targets.size()) - index;
            r.index = index++;
            r.screenPosition = data.position;
            results.push_back(r);
        }
    }
    // No camera is involved, because the rectangles are compared with the pointer position
    // directly in screen coordinates.
    Camera* eventCamera() const override { return nullptr; }
};

// Base of the recording components: each handler passes its short event name and data to Record,
// which adds the object's name.
class Probe : public Component {
public:
    // Runs after the event is logged, to act from inside a handler.
    std::function<void(const std::string& event, BaseEventData& data)> onEvent;

protected:
    void Record(const char* event, BaseEventData& data) {
        // Logging comes before the callback, so events that the callback itself sets off appear
        // after the one that caused them.
        EventLog().push_back(gameObject().name() + "." + event);
        if (onEvent) onEvent(event, data);
    }
};

class PressProbe : public Probe,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    // One entry for each click, in order, holding the click count the event carried.
    std::vector<int> clickCounts;
    void OnPointerDown(PointerEventData& d) override { Record("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Record("Up", d); }
    void OnPointerClick(PointerEventData& d) override {
        // Stored before Record so that an onEvent callback already finds this click in the list.
        clickCounts.push_back(d.clickCount);
        Record("Click", d);
    }
};

// Implements the click alone, so its object offers no down or up handler.
class ClickProbe : public Probe, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& d) override { Record("Click", d); }
};

class DownProbe : public Probe, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& d) override { Record("Down", d); }
};

class HoverProbe : public Probe, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData& d) override { Record("Enter", d); }
    void OnPointerExit(PointerEventData& d) override { Record("Exit", d); }
};

// Covers a drag from the potential start to the end, so a test can check both the sequence and the
// positions passed along.
class DragProbe : public Probe,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<glm::vec2> dragPositions;
    void OnInitializePotentialDrag(PointerEventData& d) override { Record("InitDrag", d); }
    void OnBeginDrag(PointerEventData& d) override { Record("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override {
        // Only drag events add a position; the begin and end events leave the list unchanged.
        dragPositions.push_back(d.position);
        Record("Drag", d);
    }
    void OnEndDrag(PointerEventData& d) override { Record("EndDrag", d); }
};

class DropProbe : public Probe, public IDropHandler {
public:
    void OnDrop(PointerEventData& d) override { Record("Drop", d); }
};

class ScrollProbe : public Probe, public IScrollHandler {
public:
    // Holds just the latest scroll delta; an earlier one is overwritten.
    glm::vec2 last{0.0f};
    void OnScroll(PointerEventData& d) override {
        last = d.scrollDelta;
        Record("Scroll", d);
    }
};

// Records the events that concern selection and navigation; all but the move carry plain
// BaseEventData.
class SelectProbe : public Probe,
                    public ISelectHandler,
                    public IDeselectHandler,
                    public ISubmitHandler,
                    public ICancelHandler,
                    public IMoveHandler {
public:
    std::vector<MoveDirection> moves;
    void OnSelect(BaseEventData& d) override { Record("Select", d); }
    void OnDeselect(BaseEventData& d) override { Record("Deselect", d); }
    void OnSubmit(BaseEventData& d) override { Record("Submit", d); }
    void OnCancel(BaseEventData& d) override { Record("Cancel", d); }
    void OnMove(AxisEventData& d) override {
        moves.push_back(d.moveDir);
        Record("Move", d);
    }
};

// A scene with an event system, the standard module reading a scripted source, and a rect raycaster.
class EventSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time and the log are global state, so both are reset to keep one test from affecting the
        // next.
        Time::Reset();
        Screen::Set(1080, 1920);
        EventLog().clear();
        GameObject* esObject = scene.CreateObject("EventSystem");
        eventSystem = esObject->AddComponent<EventSystem>();
        module = esObject->AddComponent<StandaloneInputModule>();
        // The override ties the module to this fixture's own source, whatever default input
        // another test has set.
        module->SetInputOverride(Ref<IInputSource>(&input));
        raycaster = scene.CreateObject("Raycaster")->AddComponent<RectRaycaster>();
    }

    // An object the raycaster hits inside `rect`; later targets lie below earlier ones.
    GameObject* Target(const std::string& name, Rect rect, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        raycaster->targets.emplace_back(Ref<GameObject>(go), rect);
        return go;
    }
    // Unlike Target, this registers no rectangle, so the raycaster doesn't report the object as a
    // hit.
    GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }

    // One frame: `act` feeds the pointers, then the event system runs.
    void Frame(const std::function<void(PointerTracker&)>& act = {}, float dt = 1.0f / 60.0f) {
        Time::Advance(Time::realtimeSinceStartup() + dt, dt);
        input.BeginFrame();
        // The default argument is an empty function, which gives a frame that passes with no new
        // pointer input. Changes must follow BeginFrame and precede Tick to belong to this frame.
        if (act) act(input.pointers());
        eventSystem->Tick();
    }
    // Down and up fall within one frame, so a single Tick has to handle the press and the release.
    void Tap(int finger, glm::vec2 at) {
        Frame([&](PointerTracker& p) {
            p.FingerDown(finger, at);
            p.FingerUp(finger, at);
        });
    }

    static std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        // Swapping with an empty vector also clears the log, so the next call returns only events
        // that came later.
        out.swap(EventLog());
        return out;
    }

    // Declared before the scene and therefore destroyed after it, because the module in the scene
    // refers to this source.
    ScriptedInputSource input;
    Scene scene;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
    RectRaycaster* raycaster = nullptr;
};

}  // namespace engine::testing
