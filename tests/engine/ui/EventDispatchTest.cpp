/*
 * Sends pointer-down events straight through ExecuteEvents, with no input or raycasts involved,
 * and checks which handlers receive them. ExecuteHierarchy climbs from an object to the nearest
 * one that can handle the event and returns it, while Execute stays on the object it is given. The
 * probes write each call to a shared log, which TakeLog reads.
 */
#include <gtest/gtest.h>

#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class EventDispatch : public EventSceneTest {};

TEST_F(EventDispatch, DownGoesToTheNearestHandlerUpwardAndToEveryHandlerThere) {
    GameObject* root = Object("root");
    root->AddComponent<DownProbe>();
    GameObject* parent = Object("parent", root);
    parent->AddComponent<DownProbe>();
    parent->AddComponent<DownProbe>();
    // The leaf has no handler, so the event has to climb. It stops at the parent, and the root's
    // probe stays silent.
    GameObject* leaf = Target("leaf", {0, 0, 100, 100}, parent);

    PointerEventData data(eventSystem);
    GameObject* handledBy = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(leaf, data);

    EXPECT_EQ(handledBy, parent);
    EXPECT_EQ(TakeLog(), (Events{"parent.Down", "parent.Down"}));
}

TEST_F(EventDispatch, DisabledHandlersAndInactiveObjectsAreSkipped) {
    GameObject* parent = Object("parent");
    parent->AddComponent<DownProbe>();
    GameObject* child = Object("child", parent);
    child->AddComponent<DownProbe>()->SetEnabled(false);

    PointerEventData data(eventSystem);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(child, data), parent);
    // Switching off the parent makes the child inactive as well, so no handler is left anywhere on
    // the path.
    parent->SetActive(false);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(child, data), nullptr);
    EXPECT_EQ(TakeLog(), (Events{"parent.Down"}));
}

TEST_F(EventDispatch, PointerEventSentWithOtherDataIsDroppedNotMisread) {
    GameObject* go = Object("go");
    go->AddComponent<DownProbe>();
    BaseEventData plain(eventSystem);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerDownHandler>(go, plain));  // it has a handler...
    EXPECT_TRUE(TakeLog().empty());                                       // ...which is not called
}

TEST_F(EventDispatch, AThrowingHandlerDoesNotStopTheOthers) {
    GameObject* go = Object("go");
    // The probe logs before it runs this callback, so the throwing handler still appears in the
    // log and two entries are expected.
    go->AddComponent<DownProbe>()->onEvent = [](const std::string&, BaseEventData&) {
        throw std::runtime_error("handler failed");
    };
    go->AddComponent<DownProbe>();
    PointerEventData data(eventSystem);
    ExecuteEvents::Execute<IPointerDownHandler>(go, data);
    EXPECT_EQ(TakeLog(), (Events{"go.Down", "go.Down"}));
}

TEST_F(EventDispatch, HandlerThatDestroysItsObjectAtOnceStopsTheRestOnIt) {
    GameObject* parent = Object("parent");
    parent->AddComponent<DownProbe>();
    GameObject* go = Object("go", parent);
    go->AddComponent<DownProbe>()->onEvent = [this, go](const std::string&, BaseEventData&) {
        // The object and its second probe are gone while the event is still being delivered. The
        // event must neither reach that probe nor climb on to the parent.
        scene.DestroyImmediate(go);
    };
    go->AddComponent<DownProbe>();

    PointerEventData data(eventSystem);
    // The object handled it, then vanished: nothing handled it as far as a caller can still use.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(go, data), nullptr);
    EXPECT_EQ(TakeLog(), (Events{"go.Down"}));
}

}  // namespace
}  // namespace engine::testing
