/*
 * Gives tests components that turn the events they receive into lines of one log shared by all
 * objects, so the order of events between different objects can be checked as a single list. The
 * probes differ in the handler interfaces they implement, and so in what an object accepts: a test
 * picks one to let an object take presses, drags or both. A test sends its input and then calls
 * TakeProbeLog to read and empty the log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace quell::testing {

// Every pointer event any probe receives, as "object.Event" (with ":finger" when asked).
inline std::vector<std::string>& ProbeLog() {
    // As a static of an inline function, this is one vector for the whole program, made on first
    // use. It outlives each test, so lines nobody takes are still there for the next test in the
    // same process.
    static std::vector<std::string> log;
    return log;
}

inline std::vector<std::string> TakeProbeLog() {
    std::vector<std::string> out;
    out.swap(ProbeLog());
    return out;
}

// Takes the press, click, drag and drop of its object and logs each.
class EventProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IDropHandler {
public:
    // Read at each event, so a change affects later lines only.
    bool withFinger = false;
    // Belongs to the single probe and is not emptied by TakeProbeLog.
    std::vector<int> clickCounts;

    void OnPointerDown(engine::PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(engine::PointerEventData& e) override {
        // Copies the number now, so later changes to the event data cannot alter it.
        clickCounts.push_back(e.clickCount);
        Record("Click", e);
    }
    void OnBeginDrag(engine::PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(engine::PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Record("EndDrag", e); }
    void OnDrop(engine::PointerEventData& e) override { Record("Drop", e); }

private:
    void Record(const char* event, const engine::PointerEventData& e) {
        // An object named "card" pressed by finger 1 gives "card.Down", or "card.Down:1" with
        // withFinger set.
        std::string line = gameObject().name() + "." + event;
        if (withFinger) line += ":" + std::to_string(e.pointerId);
        ProbeLog().push_back(line);
    }
};

// Takes the press and click only.
class PressProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { Record("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Record("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Record("Click"); }

private:
    void Record(const char* event) { ProbeLog().push_back(gameObject().name() + "." + event); }
};

}  // namespace quell::testing

namespace quell::testing {

// Takes the drag events only.
class DragProbe : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // With no press or drop handler here, a press, click or drop on this object adds no line from
    // this probe.
    void OnBeginDrag(engine::PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Record("EndDrag"); }

private:
    void Record(const char* event) { ProbeLog().push_back(gameObject().name() + "." + event); }
};

}  // namespace quell::testing
