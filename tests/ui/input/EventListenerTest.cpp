/*
 * Drives real components through scripted frames and compares the events they report with exact,
 * ordered lists. A test builds an object with the InputScene helpers, attaches a listener through
 * its static Get or through the trigger helper, then sends pointer or navigation input one frame
 * at a time. Handlers append to the fixture's log or to a local vector, and the test compares that
 * record after the frames have run. Because order is part of each expected list, a handler called
 * too early, twice or not at all fails the comparison.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/UGUIEventTriggerHelper.h"
#include "ui/input/UIEventListener.h"
#include "ui/input/UISimpleEventListener.h"

namespace quell::testing {
namespace {

using Events = std::vector<std::string>;

class EventListenerTest : public InputScene {
protected:
    // Logs every field of the listener by its name, with the position of pointer events.
    void RecordAll(UIEventListener& listener) {
        // Pairs the address of each delegate with a label, so one handler body below serves them
        // all. The addresses point into the listener, which therefore has to outlive this table.
        const std::pair<UIEventListener::VoidDelegate*, const char*> fields[] = {
            {&listener.onPointerClick, "Click"},
            {&listener.onPointerDown, "Down"},
            {&listener.onPointerEnter, "Enter"},
            {&listener.onPointerExit, "Exit"},
            {&listener.onPointerUp, "Up"},
            {&listener.onInitializePotentialDrag, "InitDrag"},
            {&listener.onBeginDrag, "BeginDrag"},
            {&listener.onDrag, "Drag"},
            {&listener.onEndDrag, "EndDrag"},
            {&listener.onDrop, "Drop"},
            {&listener.onMove, "Move"},
            {&listener.onScroll, "Scroll"},
            {&listener.onSelect, "Select"},
            {&listener.onDeselect, "Deselect"},
            {&listener.onUpdateSelected, "UpdateSelected"},
            {&listener.onSubmit, "Submit"},
            {&listener.onCancel, "Cancel"},
        };
        for (const auto& [field, name] : fields) {
            // The handler keeps this and the listener by reference, so both must outlive any event
            // that can reach it. The label is copied into a string owned by the handler.
            field->AddListener([this, &listener, name = std::string(name)](UIEventListener& l) {
                EXPECT_EQ(&l, &listener);
                log.push_back(name);
                // Selection and navigation events carry no pointer data and give null here, so
                // positions can hold fewer entries than log and the two match index by index only
                // in a run of pure pointer events.
                if (engine::PointerEventData* p = l.pointerEventData()) positions.push_back(p->position);
            });
        }
    }
    // Swapping leaves log empty, so each expectation covers just the events since the previous
    // call. It does not touch positions, which goes on growing through a test.
    Events TakeLog() {
        Events out;
        out.swap(log);
        return out;
    }

    Events log;
    std::vector<glm::vec2> positions;
};

TEST_F(EventListenerTest, ADragArrivesInTheEnginesOrderEachWithItsOwnEventData) {
    engine::GameObject* piece = Box("piece", {540, 400});
    RecordAll(*UIEventListener::Get(*piece));

    // The box is 200 pixels wide and high around (540, 400), so it spans y 300 to 500. Both moves
    // stay inside it, which is why the piece is also the target of its own drop.
    Down(0, {540, 400});
    Move(0, {540, 450});
    Move(0, {540, 480});
    Up(0, {540, 480});

    EXPECT_EQ(TakeLog(), (Events{"Enter", "Down", "InitDrag", "BeginDrag", "Drag", "Drag", "Up", "Click",
                                 "Drop", "EndDrag", "Exit"}));
    // One position per logged event, in the same order: Enter, Down and InitDrag at y 400,
    // BeginDrag and the first Drag at 450 in a single frame, then the second Drag and everything
    // from the release at 480.
    const std::vector<glm::vec2> expected = {{540, 400}, {540, 400}, {540, 400}, {540, 450},
                                             {540, 450}, {540, 480}, {540, 480}, {540, 480},
                                             {540, 480}, {540, 480}, {540, 480}};
    EXPECT_EQ(positions, expected);
}

TEST_F(EventListenerTest, ScrollSelectionAndNavigationReachTheirFieldsToo) {
    engine::GameObject* control = Box("control", {540, 400});
    UIEventListener* listener = UIEventListener::Get(*control);
    RecordAll(*listener);
    input.SetMousePresent(true);

    Frame([](engine::PointerTracker& p) {
        p.MouseMove({540, 400});
        p.MouseScroll({0, 1});
    });
    EXPECT_EQ(TakeLog(), (Events{"Enter", "Scroll"}));
    // At y 1500 the mouse is far outside the box, which ends at y 500, so only an Exit follows.
    Frame([](engine::PointerTracker& p) { p.MouseMove({540, 1500}); });
    EXPECT_EQ(TakeLog(), (Events{"Exit"}));

    // Ten frames of 1/64 second make about 0.156 seconds, more than the tenth of a second that
    // navigation waits, so the first axis input below is not swallowed.
    Frames(10);  // navigation repeats at most ten times a second, from the start of the run
    eventSystem->SetSelectedGameObject(control);
    // The axis is held for one frame and zeroed in the next, which gives a single Move. Each of
    // the three frames first logs UpdateSelected and then its own Move, Submit or Cancel.
    Frame([this](engine::PointerTracker&) { input.SetAxis("Horizontal", 1.0f); });
    Frame([this](engine::PointerTracker&) {
        input.SetAxis("Horizontal", 0.0f);
        input.PressButton("Submit");
    });
    Frame([this](engine::PointerTracker&) { input.PressButton("Cancel"); });
    EXPECT_EQ(TakeLog(), (Events{"Select", "UpdateSelected", "Move", "UpdateSelected", "Submit",
                                 "UpdateSelected", "Cancel"}));
    // The data of the last event is still held after its dispatch, so the null below speaks of the
    // kind of event and not of missing data.
    ASSERT_NE(listener->eventData.get(), nullptr);
    EXPECT_EQ(listener->pointerEventData(), nullptr);  // the last event was no pointer's

    // No frame runs before the log is read, so Deselect has to be delivered inside this call.
    eventSystem->SetSelectedGameObject(nullptr);
    EXPECT_EQ(TakeLog(), (Events{"Deselect"}));
}

TEST_F(EventListenerTest, HandlersOfOneFieldRunInTheOrderAddedAndOneCanBeRemoved) {
    engine::GameObject* button = Box("button", {300, 300});
    UIEventListener* listener = UIEventListener::Get(*button);
    std::vector<std::string> calls;
    // The returned handle is the only way this test names the handler again, so it is kept for
    // RemoveListener.
    const auto first = listener->onPointerClick.AddListener(
        [&](UIEventListener& l) { calls.push_back("first " + l.gameObject().name()); });
    listener->onPointerClick.AddListener(
        [&](UIEventListener& l) { calls.push_back("second " + l.gameObject().name()); });

    Tap(0, {300, 300});
    EXPECT_EQ(calls, (std::vector<std::string>{"first button", "second button"}));

    listener->onPointerClick.RemoveListener(first);
    Tap(0, {300, 300});
    // The second tap adds just one entry, from the handler that stayed; the first two are left
    // over from the earlier tap.
    EXPECT_EQ(calls, (std::vector<std::string>{"first button", "second button", "second button"}));
}

TEST_F(EventListenerTest, GetReturnsTheObjectsOneListenerAndOverwritesItsData) {
    engine::GameObject* go = Box("item", {300, 300});
    UIEventListener* listener = UIEventListener::Get(*go);
    EXPECT_EQ(UIEventListener::Get(*go, 7), listener);
    // The cast below needs the exact stored type, so a std::string is passed; a literal held as
    // const char* would make std::any_cast throw.
    EXPECT_EQ(UIEventListener::Get(*go, std::string("cell")), listener);
    EXPECT_EQ(std::any_cast<std::string>(listener->data), "cell");
    EXPECT_EQ(go->GetComponents<UIEventListener>().size(), 1u);

    UISimpleEventListener* simple = UISimpleEventListener::Get(*go, 3);
    // A Get without data returns the same component and leaves the stored 3 in place.
    EXPECT_EQ(UISimpleEventListener::Get(*go), simple);
    EXPECT_EQ(std::any_cast<int>(simple->data), 3);
}

TEST_F(EventListenerTest, TheSimpleListenerTakesPressesAndLeavesTheDragToItsParent) {
    // The parent has no image for the raycaster to hit, so the finger lands on the cell. The
    // cell's {0, 0} is an offset from its parent and not a screen position, which puts it around
    // (540, 400) too.
    engine::GameObject* tab = Node("tabs", {540, 400}, {400, 400});
    engine::GameObject* cell = Box("cell", {0, 0}, {200, 200}, tab);
    Events parent;
    UIEventListener::Get(*tab)->onBeginDrag.AddListener(
        [&](UIEventListener&) { parent.push_back("BeginDrag"); });
    UISimpleEventListener* simple = UISimpleEventListener::Get(*cell);
    for (auto* field : {&simple->onPointerDown, &simple->onPointerUp, &simple->onPointerClick}) {
        // The fields have the same type, so the label is chosen by address. It points to a string
        // literal, which lives as long as the program, so the handler can keep the bare pointer.
        const char* name = field == &simple->onPointerDown ? "Down"
                           : field == &simple->onPointerUp ? "Up"
                                                           : "Click";
        field->AddListener([this, name](UISimpleEventListener& l) {
            log.push_back(name);
            // A failed ASSERT returns from this lambda only, not from the test. The name is logged
            // before it, so the event still shows up in the comparison.
            ASSERT_NE(l.pointerEventData(), nullptr);
            positions.push_back(l.pointerEventData()->position);
        });
    }

    Tap(0, {550, 410});
    EXPECT_EQ(TakeLog(), (Events{"Down", "Up", "Click"}));
    EXPECT_EQ(positions.back(), glm::vec2(550, 410));

    Down(0, {540, 400});
    Move(0, {540, 460});
    Up(0, {540, 460});
    EXPECT_EQ(parent, (Events{"BeginDrag"}));
    EXPECT_EQ(TakeLog(), (Events{"Down", "Up"}));  // the drag ended the press: no click
}

TEST_F(EventListenerTest, TheTriggerHelperKeepsOneEntryPerKindAndRemovesOneCallback) {
    engine::GameObject* go = Box("button", {300, 300});
    Events calls;
    const auto a = UGUIEventTriggerHelper::AddListener(*go, engine::EventTriggerType::PointerClick,
                                                       [&](engine::BaseEventData&) { calls.push_back("a"); });
    UGUIEventTriggerHelper::AddListener(*go, engine::EventTriggerType::PointerClick,
                                        [&](engine::BaseEventData&) { calls.push_back("b"); });
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    EXPECT_EQ(trigger->triggers[0].callback.listenerCount(), 2u);

    Tap(0, {300, 300});
    EXPECT_EQ(calls, (Events{"a", "b"}));

    UGUIEventTriggerHelper::RemoveListener(*go, engine::EventTriggerType::PointerDown, a);  // never added
    UGUIEventTriggerHelper::RemoveListener(*go, engine::EventTriggerType::PointerClick, a);
    // Still one entry: the click entry stays because "b" is registered in it, and the removal for
    // PointerDown created no entry of its own.
    EXPECT_EQ(trigger->triggers.size(), 1u);
    Tap(0, {300, 300});
    EXPECT_EQ(calls, (Events{"a", "b", "b"}));

    engine::GameObject* plain = Box("plain", {800, 300});
    // Removing from an object that has no trigger must not add one as a side effect.
    UGUIEventTriggerHelper::RemoveListener(*plain, engine::EventTriggerType::PointerClick, a);
    EXPECT_EQ(plain->GetComponent<engine::EventTrigger>(), nullptr);
}

TEST_F(EventListenerTest, TriggerEntriesOnAListenerAreAddedButNeverRun) {
    engine::GameObject* go = Box("button", {300, 300});
    UIEventListener* listener = UIEventListener::Get(*go);
    Events calls;
    listener->onPointerClick.AddListener([&](UIEventListener&) { calls.push_back("listener"); });
    UGUIEventTriggerHelper::AddListener(*go, engine::EventTriggerType::PointerClick,
                                        [&](engine::BaseEventData&) { calls.push_back("entry"); });

    // The listener itself counts as the object's EventTrigger, so the helper stores its entry
    // there instead of adding a second component. A tap then runs the listener's own fields and
    // not the stored entries.
    EXPECT_EQ(go->GetComponents<engine::EventTrigger>().size(), 1u);
    EXPECT_EQ(listener->triggers.size(), 1u);
    Tap(0, {300, 300});
    EXPECT_EQ(calls, (Events{"listener"}));
}

}  // namespace
}  // namespace quell::testing
