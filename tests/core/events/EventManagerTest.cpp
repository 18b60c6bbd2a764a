/*
 * Tests a static event registry that maps each name to an ordered list of handlers with one
 * signature. The first handler fixes the signature: adding or removing another one throws, while
 * triggering with another one only logs. Handlers bound to an engine::Object are weak and are
 * skipped once it is destroyed; a plain target such as Recorder has no such tracking and must
 * outlive the triggers that reach it. The registry and g_calls are shared by all tests, so the
 * fixture clears them.
 */
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;

// Records who was called and in what order. Global so that a free function can write to it as
// well.
std::vector<std::string> g_calls;

void FreeListener() {
    g_calls.push_back("free");
}

// A listener that lives for the whole run, like a manager.
class Recorder {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void OnEvent() { g_calls.push_back(name_); }
    void OnInt(int v) { g_calls.push_back(name_ + ":" + std::to_string(v)); }
    void OnText(const std::string& s) { g_calls.push_back(name_ + ":" + s); }
    // The float is cut to an int to keep the text short: 5, "b", 3.0f and true give "5b3T" after
    // the name.
    void OnFour(int a, const std::string& b, float c, bool d) {
        g_calls.push_back(name_ + ":" + std::to_string(a) + b + std::to_string(static_cast<int>(c)) +
                          (d ? "T" : "F"));
    }

private:
    std::string name_;
};

// A listener that is a scene-like object and can be destroyed.
class Panel : public engine::Object {
public:
    // Deriving from engine::Object is what makes handlers bound to a panel weak.
    explicit Panel(std::string name) : engine::Object(std::move(name)) {}
    void OnEvent() { g_calls.push_back(name()); }
};

// Declares no OnEvent of its own, so &LobbyPanel::OnEvent names the method inherited from Panel.
class LobbyPanel : public Panel {
public:
    LobbyPanel() : Panel("lobby") {}
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::ClearListener();
        g_calls.clear();
    }
    // Many handlers refer to locals of the test body, so none may stay registered for a later
    // trigger.
    void TearDown() override { EventManager::ClearListener(); }
};

TEST_F(EventManagerTest, ListenersRunInInsertionOrderAndTheNameGoesWithTheLastOne) {
    Recorder a("a"), b("b");
    EventManager::AddEventListener("ON_ENTER_GAME", &a, &Recorder::OnEvent);
    EventManager::AddEventListener("ON_ENTER_GAME", &b, &Recorder::OnEvent);
    EventManager::AddEventListener("ON_ENTER_GAME", &FreeListener);
    EventManager::TriggerEvent("ON_ENTER_GAME");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "free"}));

    // Takes out the first and the last handler; the one between them must stay.
    EventManager::RemoveEventListener("ON_ENTER_GAME", &a, &Recorder::OnEvent);
    EventManager::RemoveEventListener("ON_ENTER_GAME", &FreeListener);
    g_calls.clear();
    EventManager::TriggerEvent("ON_ENTER_GAME");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(EventManager::HasEventListener("ON_ENTER_GAME"));

    // Removing the last handler also removes the name.
    EventManager::RemoveEventListener("ON_ENTER_GAME", &b, &Recorder::OnEvent);
    EXPECT_FALSE(EventManager::HasEventListener("ON_ENTER_GAME"));
}

TEST_F(EventManagerTest, DeliversZeroToFourArguments) {
    Recorder r("r");
    int two = 0;
    std::string three;
    // The position of each argument shows in the result: 4 and 2 give 42, and swapped they would
    // give 24.
    EventHandler<int, int> pair([&](const int& x, const int& y) { two = x * 10 + y; });
    // Lambdas are wrapped in an EventHandler that spells out the argument types. Here 1 + 2 and
    // "x" give "3x".
    EventHandler<int, int, std::string> triple(
        [&](const int& x, const int& y, const std::string& s) { three = std::to_string(x + y) + s; });
    EventManager::AddEventListener("E0", &r, &Recorder::OnEvent);
    EventManager::AddEventListener("E1", &r, &Recorder::OnInt);
    EventManager::AddEventListener("E1s", &r, &Recorder::OnText);
    EventManager::AddEventListener("E2", pair);
    EventManager::AddEventListener("E3", triple);
    EventManager::AddEventListener("E4", &r, &Recorder::OnFour);

    EventManager::TriggerEvent("E0");
    EventManager::TriggerEvent("E1", 7);
    EventManager::TriggerEvent("E1s", "lit");  // a literal counts as std::string
    EventManager::TriggerEvent("E1s", std::string("str"));
    EventManager::TriggerEvent("E2", 4, 2);
    EventManager::TriggerEvent("E3", 1, 2, std::string("x"));
    EventManager::TriggerEvent("E4", 5, std::string("b"), 3.0f, true);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"r", "r:7", "r:lit", "r:str", "r:5b3T"}));
    EXPECT_EQ(two, 42);
    EXPECT_EQ(three, "3x");
}

TEST_F(EventManagerTest, AddingAnotherSignatureThrowsAndLeavesTheRegistryAlone) {
    Recorder r("r");
    EventManager::AddEventListener("ON_DAY_REFRESH", &r, &Recorder::OnEvent);
    // Caught by hand and not with EXPECT_THROW, so that the text can be compared.
    try {
        EventManager::AddEventListener("ON_DAY_REFRESH", &r, &Recorder::OnInt);
        FAIL() << "expected EventSignatureError";
    } catch (const EventSignatureError& e) {
        // An event without arguments appears as plain Callback, and the names carry no namespace,
        // unlike those in the removal error.
        EXPECT_STREQ(e.what(),
                     "Try to add not correct event ON_DAY_REFRESH. Current type is Callback, adding type is "
                     "Callback<int>.");
    }
    // The refused add must leave the first handler registered and working.
    EventManager::TriggerEvent("ON_DAY_REFRESH");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r"}));
}

TEST_F(EventManagerTest, RemovingAnotherSignatureThrowsWithFullNames) {
    Recorder r("r");
    EventManager::AddEventListener("ON_TEST_OPEN", &r, &Recorder::OnText);
    try {
        EventManager::RemoveEventListener("ON_TEST_OPEN", &r, &Recorder::OnInt);
        FAIL() << "expected EventSignatureError";
    } catch (const EventSignatureError& e) {
        EXPECT_STREQ(
            e.what(),
            "Remove listener ON_TEST_OPEN\" failed, Current type is quell::Callback<std::string>, adding "
            "type is quell::Callback<int>.");
    }
    // The failed removal takes nothing away.
    EXPECT_TRUE(EventManager::HasEventListener("ON_TEST_OPEN"));
    // Removing from a name that has no listeners is ignored, whatever the signature.
    EXPECT_NO_THROW(EventManager::RemoveEventListener("NOBODY", &r, &Recorder::OnInt));
}

TEST_F(EventManagerTest, TriggerOfAnotherSignatureLogsAndCallsNobody) {
    Recorder r("r");
    EventManager::AddEventListener("ON_TEST_OPEN", &r, &Recorder::OnText);
    CapturedLog log;
    // A mismatch here does not throw as add and remove do: the event is logged as an error and
    // dropped.
    EventManager::TriggerEvent("ON_TEST_OPEN", 3);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Event Listener is Null"), 1);

    // A name without listeners is silent.
    EventManager::TriggerEvent("NOBODY", 3);
    // The count is still the one line from the mismatch above.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(EventManagerTest, SameHandlerTwiceRunsTwiceAndRemoveTakesTheLastOccurrence) {
    Recorder a("a");
    // Numbers the lambda's runs, so its entries differ between the two deliveries.
    int lambdaRuns = 0;
    EventHandler<> lambda([&] { g_calls.push_back("l" + std::to_string(++lambdaRuns)); });
    EventManager::AddEventListener("E", &a, &Recorder::OnEvent);
    EventManager::AddEventListener("E", lambda);
    EventManager::AddEventListener("E", &a, &Recorder::OnEvent);
    EventManager::TriggerEvent("E");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "l1", "a"}));

    // Two equal handlers surround the lambda. Removing the last one leaves a, l2; removing the
    // first would have given l2, a.
    EventManager::RemoveEventListener("E", &a, &Recorder::OnEvent);
    g_calls.clear();
    EventManager::TriggerEvent("E");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "l2"}));

    // A handler identifies by its target and method, or for a callable by the handler value.
    EXPECT_TRUE(EventManager::HasEventListener("E", &a, &Recorder::OnEvent));
    EXPECT_TRUE(EventManager::HasEventListener("E", lambda));
    // Each EventHandler made from a callable is an identity of its own, so a new one never equals
    // a registered one. To remove a lambda later, its handler has to be kept.
    EXPECT_FALSE(EventManager::HasEventListener("E", EventHandler<>([] {})));
    Recorder other("other");
    EXPECT_FALSE(EventManager::HasEventListener("E", &other, &Recorder::OnEvent));
    EventManager::RemoveEventListener("E", EventHandler<>([] {}));  // not there: nothing changes
    EventManager::RemoveEventListener("E", lambda);
    EXPECT_FALSE(EventManager::HasEventListener("E", lambda));
}

TEST_F(EventManagerTest, ListenersChangedDuringADeliveryAffectOnlyLaterDeliveries) {
    std::vector<std::string> calls;
    EventHandler<> late([&] { calls.push_back("late"); });
    EventHandler<> second([&] { calls.push_back("second"); });
    // The lambda has to name its own handler, which does not exist yet while the lambda is being
    // written. It captures the pointer by reference and reads it only when triggered.
    std::unique_ptr<EventHandler<>> self;
    self = std::make_unique<EventHandler<>>([&] {
        calls.push_back("self");
        // All three changes happen during a delivery that goes by the list as it stood at the
        // trigger: second still runs although removed, and late does not run although added. The
        // next delivery calls late alone.
        EventManager::RemoveEventListener("E", *self);
        EventManager::RemoveEventListener("E", second);
        EventManager::AddEventListener("E", late);
    });
    EventManager::AddEventListener("E", *self);
    EventManager::AddEventListener("E", second);

    EventManager::TriggerEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
    calls.clear();
    EventManager::TriggerEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventManagerTest, ClearingDuringADeliveryIsSafe) {
    int after = 0;
    EventManager::AddEventListener("E", EventHandler<>([] { EventManager::ClearListener(); }));
    EventManager::AddEventListener("E", EventHandler<>([&] { ++after; }));
    EventManager::TriggerEvent("E");
    // The delivery under way keeps its own hold on the handlers, so the second one still runs
    // after the registry was emptied.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(EventManager::HasEventListener("E"));
}

TEST_F(EventManagerTest, ListenersOfDestroyedObjectsAreSkippedAndDropped) {
    auto panel = std::make_unique<Panel>("panel");
    auto owner = std::make_unique<engine::Object>("owner");
    Recorder keeper("keeper");
    int owned = 0;
    EventManager::AddEventListener("ON_ENTER_LOBBY", panel.get(), &Panel::OnEvent);
    // Ties a lambda to an object that it does not otherwise use: the handler lives only as long as
    // owner does.
    EventManager::AddEventListener(
        "ON_ENTER_LOBBY", EventHandler<>(engine::Ref<engine::Object>(owner.get()), [&] { ++owned; }));
    EventManager::AddEventListener("ON_ENTER_LOBBY", &keeper, &Recorder::OnEvent);
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"panel", "keeper"}));
    EXPECT_EQ(owned, 1);

    // Destroyed without being unregistered, so the registry has to notice by itself.
    panel.reset();
    owner.reset();
    g_calls.clear();
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"keeper"}));
    EXPECT_EQ(owned, 1);

    // Once only gone listeners are left, the name is free for another signature.
    EventManager::RemoveEventListener("ON_ENTER_LOBBY", &keeper, &Recorder::OnEvent);
    EXPECT_FALSE(EventManager::HasEventListener("ON_ENTER_LOBBY"));
}

TEST_F(EventManagerTest, AnInheritedMethodIsOneHandlerWhicheverClassItIsNamedThrough) {
    auto lobby = std::make_unique<LobbyPanel>();
    EventManager::AddEventListener("OnInitFinished", lobby.get(), &LobbyPanel::OnEvent);
    // The same object and method seen through the base class must match the handler added through
    // the derived one.
    Panel* asPanel = lobby.get();
    EXPECT_TRUE(EventManager::HasEventListener("OnInitFinished", asPanel, &Panel::OnEvent));
    EventManager::RemoveEventListener("OnInitFinished", asPanel, &Panel::OnEvent);
    EXPECT_FALSE(EventManager::HasEventListener("OnInitFinished"));

    // Still weak through the derived class.
    EventManager::AddEventListener("OnInitFinished", lobby.get(), &LobbyPanel::OnEvent);
    lobby.reset();
    EventManager::TriggerEvent("OnInitFinished");
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventManagerTest, AListenerDestroyedByAnEarlierOneInTheSameDeliveryIsNotCalled) {
    auto panel = std::make_unique<Panel>("panel");
    // The first handler destroys the target of the second. Liveness is checked just before each
    // call and not once at the start, so unlike a handler that was merely removed, this one is not
    // called.
    EventManager::AddEventListener("E", EventHandler<>([&] { panel.reset(); }));
    EventManager::AddEventListener("E", panel.get(), &Panel::OnEvent);
    EventManager::TriggerEvent("E");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(EventManager::HasEventListener("E"));  // the first listener is still there
}

TEST_F(EventManagerTest, AListenerExceptionEndsTheDeliveryAndReachesTheCaller) {
    Recorder after("after");
    // The exception is not caught by the registry: it ends the delivery, so the handlers after the
    // throwing one hear nothing, but all of them stay registered.
    EventManager::AddEventListener("E", EventHandler<>([] { throw std::runtime_error("boom"); }));
    EventManager::AddEventListener("E", &after, &Recorder::OnEvent);
    EXPECT_THROW(EventManager::TriggerEvent("E"), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(EventManager::HasEventListener("E"));
}

}  // namespace
}  // namespace quell
