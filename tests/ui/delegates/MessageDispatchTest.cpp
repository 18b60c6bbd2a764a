/*
 * Sends the same method names through three different dispatchers and checks that receivers are
 * treated alike. Two receivers sit on one target object, so a test can see whether trouble in one
 * keeps the message from the other. Dispatchers wraps the three ways of sending in a common
 * signature, and the tests loop over them or call two of them directly. Receivers count their
 * calls, and the captured log shows what was reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/ui/UGUITools.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/delegates/UGUIMessage.h"
#include "ui/widgets/UGUIButtonMessage.h"
#include "ui/widgets/WidgetTypes.h"

namespace quell {

// Outside the anonymous namespace, so that its full name is the game's own.
class UIDispatchReceiver : public engine::Component {
public:
    void Ping() { ++pings; }
    void Take(int value) { taken += value; }
    // Counts before it throws, so a test can tell a receiver that failed from one that was never
    // called.
    void Fail() {
        ++pings;
        throw std::runtime_error("receiver failed");
    }
    void FailOdd() {
        ++pings;
        // An int is no std::exception, so a handler for that type alone would let it through.
        throw 42;
    }
    int pings = 0;
    int taken = 0;
};

namespace {

// Every call by method name follows one rule, whichever dispatcher sends it.
class MessageDispatchTest : public testing::AppFixture {
protected:
    MessageDispatchTest() {
        RegisterWidgetTypes();
        // The registered name differs from the C++ class name, and it is the registered one that
        // log lines are expected to carry.
        engine::TypeRegistry::Instance()
            .Register<UIDispatchReceiver>("MessageDispatchReceiver")
            .Base<engine::Component>()
            .Method("Ping", &UIDispatchReceiver::Ping)
            .Method("Take", &UIDispatchReceiver::Take)
            .Method("Fail", &UIDispatchReceiver::Fail)
            .Method("FailOdd", &UIDispatchReceiver::FailOdd);
        target = scene().CreateObject("Target");
        // Both receivers are the same type on the same object.
        first = target->AddComponent<UIDispatchReceiver>();
        second = target->AddComponent<UIDispatchReceiver>();
    }

    struct Dispatcher {
        const char* name;
        // Sends `method` with an argument to the target.
        std::function<void(MessageDispatchTest&, const std::string&)> send;
    };
    // Broadcast is given no target, so it has to find the receivers by itself; the other two are
    // told which object to send to. The button variant creates a new button for each send and
    // calls OnClick directly, without any pointer event.
    static std::vector<Dispatcher> Dispatchers() {
        return {
            {"Broadcast",
             [](MessageDispatchTest&, const std::string& m) { UGUITools::Broadcast(m, engine::Value(5)); }},
            {"UGUIMessage::Send",
             [](MessageDispatchTest& t, const std::string& m) {
                 UGUIMessage::Send(t.target, m, engine::Value(5));
             }},
            {"UGUIButtonMessage",
             [](MessageDispatchTest& t, const std::string& m) {
                 engine::GameObject* button = t.scene().CreateObject("Button");
                 auto* message = button->AddComponent<UGUIButtonMessage>();
                 message->target = engine::Ref<engine::GameObject>(t.target);
                 message->functionName = m;
                 message->OnClick();
             }},
        };
    }

    engine::GameObject* target = nullptr;
    UIDispatchReceiver* first = nullptr;
    UIDispatchReceiver* second = nullptr;
};

TEST_F(MessageDispatchTest, AMethodWithoutParametersIsCalledWithoutTheArgument) {
    for (const Dispatcher& d : Dispatchers()) {
        // The counters add up over sends, so they start from zero for each dispatcher.
        first->pings = second->pings = 0;
        d.send(*this, "Ping");
        EXPECT_EQ(first->pings, 1) << d.name;
        EXPECT_EQ(second->pings, 1) << d.name;
    }
    // Dropping an argument that the method does not take is normal and not worth a log line.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MessageDispatchTest, WhatAReceiverThrowsIsLoggedAndTheOthersStillReceive) {
    for (const std::string method : {"Fail", "FailOdd"}) {
        for (const Dispatcher& d : Dispatchers()) {
            first->pings = second->pings = 0;
            // The line count below is meant for one send, so lines from the previous dispatcher
            // must go first.
            log.lines.clear();
            EXPECT_NO_THROW(d.send(*this, method)) << d.name;
            EXPECT_EQ(first->pings, 1) << d.name << " " << method;
            EXPECT_EQ(second->pings, 1) << d.name << " " << method;
            // One line for each receiver. The assertion also guards the access to the first line
            // below.
            ASSERT_EQ(log.lines.size(), 2u) << d.name << " " << method;
            EXPECT_NE(log.lines[0].second.find("MessageDispatchReceiver." + method), std::string::npos)
                << log.lines[0].second;
        }
    }
}

TEST_F(MessageDispatchTest, AnArgumentThatFitsReachesAMethodOfOneParameter) {
    UGUITools::Broadcast("Take", engine::Value(5));
    UGUIMessage::Send(target, "Take", engine::Value(2));
    UGUIMessage::Send(target, "Take", engine::Value("text"));  // does not fit: no receiver
    UGUITools::Broadcast("Take");                              // no argument: no receiver
    // Broadcast adds 5 and Send adds 2 on both receivers; the two sends that do not fit add
    // nothing and stay quiet.
    EXPECT_EQ(first->taken, 7);
    EXPECT_EQ(second->taken, 7);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace quell
