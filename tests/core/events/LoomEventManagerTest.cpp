/*
 * Drives the static event bus through registration, delivery, handle disposal and id conflicts,
 * and also the per-class dispatcher on its own. Register gives access to an event class, Subscribe
 * adds a callback and returns a handle, and Send passes an event to the callbacks whose handles
 * are still active. Handles are kept in named locals because dropping one ends its subscription.
 * Callbacks write to locals captured by reference, so the deliveries and their order can be
 * compared at the end.
 */
#include "core/events/loom/EventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/loom/EventDispatcher.h"
#include "tests/support/CapturedLog.h"

namespace quell::LoomFramework {
namespace {

using testing::CapturedLog;

// Each test uses its own event classes: the bus lives for the whole run.
struct Unregistered {
    int value = 0;
};
struct Popup {
    std::string title;
};
struct Churn {
    int value = 0;
};
struct BaseWithId {
    static constexpr LoomFramework::EventID eventID{41};
};
struct DerivedWithId : BaseWithId {};
struct SameIdAsBase {
    static constexpr LoomFramework::EventID eventID{41};
};
struct NoId {};

TEST(LoomEventManager, SendBeforeAnyRegisterDropsTheEvent) {
    EventManager::Send(Unregistered{1});
    std::vector<int> seen;
    // The event with value 1 is not queued for later: a callback added now receives 2 alone.
    auto sub = EventManager::Register<Unregistered>().Subscribe(
        [&](const Unregistered& e) { seen.push_back(e.value); });
    EventManager::Send(Unregistered{2});
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(LoomEventManager, EverySubscriberGetsTheEventUntilItsHandleGoes) {
    std::vector<std::string> seen;
    auto first =
        EventManager::Register<Popup>().Subscribe([&](const Popup& p) { seen.push_back("1" + p.title); });
    {
        // This subscription ends with the inner scope, the other one through Dispose, so both ways
        // of ending are covered.
        auto second =
            EventManager::Register<Popup>().Subscribe([&](const Popup& p) { seen.push_back("2" + p.title); });
        EventManager::Send(Popup{"a"});
    }
    EventManager::Send(Popup{"b"});
    first.Dispose();
    EventManager::Send(Popup{"c"});
    EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2a", "1b"}));
}

TEST(LoomEventManager, SubscribersChangedDuringADeliveryAreSafe) {
    std::vector<std::string> seen;
    // Both handles are declared ahead of first because its callback captures them by reference.
    Subscription late;
    Subscription second;
    auto first = EventManager::Register<Churn>().Subscribe([&](const Churn& c) {
        seen.push_back("first" + std::to_string(c.value));
        second.Dispose();
        // Keeps the second delivery from replacing late. Churn 1 runs first, which disposes second
        // before its turn and adds late, which does not get the current event; Churn 2 then
        // reaches first and late.
        if (!late.active()) {
            late = EventManager::Register<Churn>().Subscribe(
                [&](const Churn& c2) { seen.push_back("late" + std::to_string(c2.value)); });
        }
    });
    second = EventManager::Register<Churn>().Subscribe([&](const Churn&) { seen.push_back("second"); });
    EventManager::Send(Churn{1});
    EventManager::Send(Churn{2});
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(LoomEventDispatcher, ReadsAndCachesTheClassIdIncludingABaseClassId) {
    EventDispatcher<DerivedWithId> derived;
    EXPECT_EQ(derived.EventID(), 41);
    EventDispatcher<NoId> none;
    // A class without an eventID reads as 0 until SetEventID gives it one.
    EXPECT_EQ(none.EventID(), 0);
    none.SetEventID(9);
    EXPECT_EQ(none.EventID(), 9);
    EXPECT_EQ(none.Iterator(), std::type_index(typeid(NoId)));
    // The payload is cast to the dispatcher's own event class, so a Popup inside the any throws.
    EXPECT_THROW(none.Send(std::any(Popup{})), std::bad_any_cast);
}

TEST(LoomEventManager, ASecondClassWithATakenIdCannotRegister) {
    auto a = EventManager::Register<BaseWithId>().Subscribe([](const BaseWithId&) {});
    try {
        EventManager::Register<SameIdAsBase>();
        FAIL() << "the id is taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("event id 41"), std::string::npos) << e.what();
    }
    // Nothing of the failed registration stays: it fails again, and its events are dropped.
    EXPECT_THROW(EventManager::Register<SameIdAsBase>(), std::invalid_argument);
    EXPECT_NO_THROW(EventManager::Send(SameIdAsBase{}));
    int seen = 0;
    // The failed attempts must leave the holder of id 41 able to register and deliver.
    auto again = EventManager::Register<BaseWithId>().Subscribe([&](const BaseWithId&) { ++seen; });
    EventManager::Send(BaseWithId{});
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace quell::LoomFramework
