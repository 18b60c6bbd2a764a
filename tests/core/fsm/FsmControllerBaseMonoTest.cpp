/*
 * Drives a controller that gives a new state its first update as part of the switch itself, using
 * states that append every callback to one trace owned by the machine. A test hooks a callback,
 * requests a switch, pumps UpdateState and then compares the trace and the captured log. InitState
 * has to run first, because it creates the states that the tests reach by index.
 */
#include "core/fsm/FsmControllerBaseMono.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;

// None is not registered by MonoMachine, so it serves as the unknown key. It is also value 0,
// which is what the machine reports while it has no current state.
enum class Mode { None, Idle, Run };

class MonoState : public FsmStateMonoBase<Mode> {
public:
    MonoState(Mode key, FsmControllerBaseMono<Mode>& controller, std::vector<std::string>& trace)
        : FsmStateMonoBase(key, controller), trace_(trace) {}
    void Enter(const std::any&) override {
        trace_.push_back("Enter" + std::to_string(static_cast<int>(GetStateType())));
        // The trace entry is written before the hook runs, so a hook that throws still leaves its
        // entry.
        if (onEnter) onEnter();
    }
    void Update(float) override {
        trace_.push_back("Update" + std::to_string(static_cast<int>(GetStateType())));
        if (onUpdate) onUpdate();
    }
    void Leave() override { trace_.push_back("Leave" + std::to_string(static_cast<int>(GetStateType()))); }

    std::function<void()> onEnter, onUpdate;

private:
    std::vector<std::string>& trace_;
};

class MonoMachine : public FsmControllerBaseMono<Mode> {
public:
    void InitState() override {
        FsmControllerBaseMono::InitState();
        for (Mode m : {Mode::Idle, Mode::Run}) {
            auto state = std::make_unique<MonoState>(m, *this, trace);
            states.push_back(state.get());
            allStates[m] = std::move(state);
        }
    }
    std::vector<std::string> trace;
    // Non-owning, in registration order: states[0] is Idle and states[1] is Run. The objects
    // belong to allStates.
    std::vector<MonoState*> states;
};

TEST(FsmControllerBaseMono, TheFirstUpdateOfANewStateRunsInsideTheSwitch) {
    MonoMachine m;
    m.InitState();
    CapturedLog log;
    bool accepted = true;
    // The hook overwrites the flag on each update, so it holds the refusal first and the later
    // acceptance afterwards.
    m.states[0]->onUpdate = [&] { accepted = m.SwitchState(Mode::Run); };
    EXPECT_TRUE(m.SwitchStateImmediately(Mode::Idle, std::string("p")));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "fsm is switching state, please don't do that again~!~!~!"),
              1);

    // From a later update the request goes through.
    m.UpdateState(1.0f);
    EXPECT_TRUE(accepted);
    m.states[0]->onUpdate = nullptr;
    m.UpdateState(1.0f);
    EXPECT_EQ(m.GetCurrrentStateType(), Mode::Run);
    EXPECT_EQ(m.trace,
              (std::vector<std::string>{"Enter1", "Update1", "Update1", "Leave1", "Enter2", "Update2"}));
}

TEST(FsmControllerBaseMono, TrySwitchRefusesUnknownKeysAndLookupsThrow) {
    MonoMachine m;
    m.InitState();
    CapturedLog log;
    EXPECT_FALSE(m.TrySwitchState(Mode::None));
    EXPECT_FALSE(m.SwitchState(Mode::None));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "this fsm does't contians type:0 "), 1);
    EXPECT_TRUE(m.TrySwitchState(Mode::Run));
    EXPECT_THROW(m.GetState(Mode::None), std::out_of_range);
    EXPECT_EQ(m.GetState(Mode::Run), m.states[1]);
    // The accepted request is only pending here; the update below carries it out.
    EXPECT_EQ(m.GetCurrrentStateType(), Mode::None);
    m.UpdateState(0.5f);
    EXPECT_EQ(m.GetCurrentState(), m.states[1]);
}

TEST(FsmControllerBaseMono, AThrowingStateDoesNotLockTheMachine) {
    MonoMachine m;
    m.InitState();
    m.states[0]->onEnter = [] { throw std::runtime_error("enter"); };
    EXPECT_THROW(m.SwitchStateImmediately(Mode::Idle), std::runtime_error);
    // If the switching flag survived the exception, the request below would be refused.
    EXPECT_FALSE(m.Switching());
    EXPECT_TRUE(m.SwitchState(Mode::Run));
}

}  // namespace
}  // namespace quell
