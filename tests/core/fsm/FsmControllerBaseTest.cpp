/*
 * Checks the keyed state machine through states that record Enter, Update and Leave as text in one
 * global trace. Machine registers three of the four stages and opens up some protected members of
 * the base, so a test can request switches, pump UpdateState and compare the exact order of
 * callbacks. Requests normally wait for the next update, while the immediate variants run the
 * whole switch before returning. Hooks on the states let a test make requests or throw from inside
 * a callback. The last tests cover key comparison, held parameters and logging.
 */
#include "core/fsm/FsmControllerBase.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FsmEvent.h"
#include "core/fsm/FsmParam.h"
#include "core/log/QLog.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;

enum class Stage { Init, Ready, Combine, Over };

// The expected warnings contain these names, as in "type:Init", so renaming one changes the log
// text the tests look for.
const char* ToString(Stage s) {
    switch (s) {
        case Stage::Init:
            return "Init";
        case Stage::Ready:
            return "Ready";
        case Stage::Combine:
            return "Combine";
        case Stage::Over:
            return "Over";
    }
    return "?";
}

// Shared by the states of every machine in this file. The fixture clears it in SetUp, which runs
// after its Machine member is built, so a test starts with an empty trace.
std::vector<std::string> g_trace;

class TraceState : public FsmStateBase<Stage> {
public:
    using FsmStateBase::FsmStateBase;

    void Enter(const std::any& data) override {
        // The cast throws std::bad_any_cast for any type but std::string. That is why the tests
        // pass std::string("p") and not a bare literal, which std::any would store as a const
        // char*. An empty payload is traced as "none".
        std::string payload = data.has_value() ? std::any_cast<std::string>(data) : "none";
        g_trace.push_back(std::string(ToString(StateType())) + ".Enter(" + payload + ")");
        if (onEnter) onEnter();
    }
    void Update(float dt) override {
        // The time step is cut to a whole number to keep the expected text short: 2.0f becomes
        // "Update(2)".
        g_trace.push_back(std::string(ToString(StateType())) + ".Update(" +
                          std::to_string(static_cast<int>(dt)) + ")");
        if (onUpdate) onUpdate();
    }
    void Leave() override {
        g_trace.push_back(std::string(ToString(StateType())) + ".Leave");
        if (onLeave) onLeave();
    }
    bool CanTransTo(Stage target) override { return target != forbidden; }

    std::function<void()> onEnter, onUpdate, onLeave;
    // Init is not registered by Machine, so by default a state refuses none of the registered
    // targets.
    Stage forbidden = Stage::Init;
};

// Adds no behaviour. It exists as a distinct type, so that the type query IsInXState<OtherState>
// can be told apart from IsInXState<TraceState>.
class OtherState : public TraceState {
public:
    using TraceState::TraceState;
};

class Machine : public FsmControllerBase<Stage> {
public:
    // InitState comes before the first Add because it sets up how keys are compared. Stage::Init
    // is left out, which makes it the unknown key in the tests below.
    Machine() {
        InitState();
        a = Add<TraceState>(Stage::Ready);
        b = Add<TraceState>(Stage::Combine);
        c = Add<OtherState>(Stage::Over);
    }

    template <class S>
    S* Add(Stage key) {
        auto state = std::make_unique<S>(key, *this);
        // Taken before the move, since the unique_ptr is empty afterwards. The machine owns the
        // state; the returned pointer is for hooks and identity checks.
        S* raw = state.get();
        AddState(key, std::move(state));
        return raw;
    }

    FsmStateBase<Stage>* LastState() const { return lastState; }
    FsmParam* Params() const { return valueParams.get(); }
    void SetParams(std::unique_ptr<FsmParam> p) { valueParams = std::move(p); }

    TraceState* a;
    TraceState* b;
    OtherState* c;
};

class FsmControllerBaseTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    Machine m;
};

TEST_F(FsmControllerBaseTest, TheDefaultStateIsEnteredOnTheFirstUpdateAndUpdatedFromTheSecond) {
    EXPECT_EQ(m.CurrentStateType(), Stage::Init);  // no current state: the zero key
    m.UpdateState(1.0f);                           // no default: nothing happens
    EXPECT_TRUE(g_trace.empty());

    m.SetDefault(Stage::Ready);
    m.SetDefault(static_cast<Stage>(99));  // unregistered: the default stays
    m.UpdateState(1.0f);
    // The first update enters the default state without updating it, so its step of 1 does not
    // show up in the trace. A requested switch behaves differently: it enters and updates in the
    // same call.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Enter(none)"}));
    m.UpdateState(2.0f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Enter(none)", "Ready.Update(2)"}));
}

TEST_F(FsmControllerBaseTest, ASwitchHappensAtTheNextUpdateWithItsPayload) {
    m.SwitchStateImmediately(Stage::Ready, std::string("p0"));
    g_trace.clear();

    EXPECT_TRUE(m.SwitchState(Stage::Combine, std::string("first")));
    EXPECT_TRUE(m.SwitchState(Stage::Combine, std::string("p")));  // replaces the pending request
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(m.CurrentStateType(), Stage::Ready);

    m.UpdateState(3.0f);
    // "first" never arrives, because the second request replaced it. Leave, Enter and Update all
    // happen within this one call, and the new state receives that call's step, 3.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Leave", "Combine.Enter(p)", "Combine.Update(3)"}));
    EXPECT_EQ(m.LastState(), m.a);
    EXPECT_EQ(m.CurrentStateType(), Stage::Combine);
    EXPECT_TRUE(m.IsInXState(Stage::Combine));
    EXPECT_TRUE(m.IsInXState<TraceState>());
    EXPECT_FALSE(m.IsInXState<OtherState>());
}

TEST_F(FsmControllerBaseTest, SwitchImmediatelyEntersAndUpdatesWithZeroBeforeReturning) {
    EXPECT_TRUE(m.SwitchStateImmediately(Stage::Over, std::string("now")));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Over.Enter(now)", "Over.Update(0)"}));
    EXPECT_TRUE(m.IsInXState<OtherState>());
}

TEST_F(FsmControllerBaseTest, SwitchingToTheCurrentStateLeavesAndReentersIt) {
    m.SwitchStateImmediately(Stage::Ready, std::string("1"));
    g_trace.clear();
    m.SwitchStateImmediately(Stage::Ready, std::string("2"));
    // A switch to the same key is not skipped: the state is left and entered again with the new
    // payload.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Leave", "Ready.Enter(2)", "Ready.Update(0)"}));
}

TEST_F(FsmControllerBaseTest, RequestsFromEnterOrLeaveAreRefusedButFromUpdateTheyWait) {
    CapturedLog log;
    bool fromEnter = true, fromLeave = true;
    // Both hooks fire during the one switch from Ready to Combine, first the Leave of Ready and
    // then the Enter of Combine. That gives two refusals and two warnings, and the switch under
    // way still completes.
    m.b->onEnter = [&] { fromEnter = m.SwitchState(Stage::Over, std::string("x")); };
    m.a->onLeave = [&] { fromLeave = m.SwitchStateImmediately(Stage::Over, std::string("y")); };
    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    m.SwitchStateImmediately(Stage::Combine, std::string("c"));
    EXPECT_FALSE(fromEnter);
    EXPECT_FALSE(fromLeave);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "fsm is switching state, please don't do that again~!~!~!"), 2);
    EXPECT_EQ(m.CurrentStateType(), Stage::Combine);
    EXPECT_FALSE(m.Switching());

    m.b->onEnter = nullptr;
    m.b->onUpdate = [&] { m.SwitchState(Stage::Over, std::string("u")); };
    g_trace.clear();
    m.UpdateState(1.0f);
    // The request made during this update is accepted but stays pending: Combine is not left until
    // the next UpdateState.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Combine.Update(1)"}));
    m.b->onUpdate = nullptr;
    m.UpdateState(1.0f);
    EXPECT_EQ(m.CurrentStateType(), Stage::Over);
}

TEST_F(FsmControllerBaseTest, TrySwitchChecksTheKeyAndTheCurrentStateButAlwaysSaysTrue) {
    CapturedLog log;
    // The result is true even for an unknown key, so it does not tell whether a switch will
    // happen. The warning and the unchanged state do, and the update below shows that nothing was
    // queued.
    EXPECT_TRUE(m.TrySwitchState(Stage::Init, std::string("x")));  // never registered
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "this fsm does't contians type:Init "), 1);
    m.UpdateState(1.0f);
    EXPECT_TRUE(g_trace.empty());

    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    // Ready is the current state, so its CanTransTo decides. Combine is turned down although the
    // call returns true, while Over passes because it differs from the forbidden stage.
    m.a->forbidden = Stage::Combine;
    EXPECT_FALSE(m.IsTransitionValid(Stage::Combine));
    EXPECT_TRUE(m.TrySwitchStateImmediately(Stage::Combine, std::string("c")));
    EXPECT_EQ(m.CurrentStateType(), Stage::Ready);
    EXPECT_TRUE(m.TrySwitchStateImmediately(Stage::Over, std::string("o")));
    EXPECT_EQ(m.CurrentStateType(), Stage::Over);
}

TEST_F(FsmControllerBaseTest, SwitchToAnUnregisteredKeyIsRefusedAndChangesNothing) {
    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    CapturedLog log;
    EXPECT_FALSE(m.SwitchState(Stage::Init, std::string("x")));
    EXPECT_FALSE(m.SwitchStateImmediately(Stage::Init, std::string("x")));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "this fsm does't contians type:Init "), 2);
    EXPECT_EQ(m.CurrentStateType(), Stage::Ready);
    g_trace.clear();
    // Had a refused request stayed pending, this update would have left Ready instead of updating
    // it.
    m.UpdateState(1.0f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Update(1)"}));
}

TEST_F(FsmControllerBaseTest, AThrowingEnterOrLeaveDoesNotLockTheMachine) {
    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    m.b->onEnter = [] { throw std::runtime_error("enter"); };
    m.SwitchState(Stage::Combine, std::string("c"));
    EXPECT_THROW(m.UpdateState(1.0f), std::runtime_error);
    EXPECT_FALSE(m.Switching());
    // The new state is already current when its Enter throws, so the machine stays in Combine and
    // does not fall back to Ready.
    EXPECT_EQ(m.CurrentStateType(), Stage::Combine);

    m.b->onEnter = nullptr;
    m.b->onLeave = [] { throw std::runtime_error("leave"); };
    m.SwitchState(Stage::Over, std::string("o"));
    EXPECT_THROW(m.UpdateState(1.0f), std::runtime_error);
    EXPECT_FALSE(m.Switching());
    // Accepted because the switching flag was dropped even though Leave threw.
    EXPECT_TRUE(m.SwitchState(Stage::Over, std::string("again")));
}

TEST_F(FsmControllerBaseTest, LeaveAndStopEndTheActiveStateWithoutEnteringAnother) {
    // With no current state there is nothing to leave, and the call returns false.
    EXPECT_FALSE(m.LeaveCurrentState());
    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    m.SwitchStateImmediately(Stage::Combine, std::string("c"));
    g_trace.clear();
    EXPECT_TRUE(m.LeaveCurrentState());
    EXPECT_EQ(m.GetCurrentState(), nullptr);
    EXPECT_EQ(m.LastState(), m.a);  // untouched by leaving
    m.SwitchStateImmediately(Stage::Over, std::string("o"));
    m.StopStateManager();
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"Combine.Leave", "Over.Enter(o)", "Over.Update(0)", "Over.Leave"}));
    EXPECT_EQ(m.GetCurrentState(), nullptr);
}

TEST_F(FsmControllerBaseTest, ReplacingTheCurrentStatesRegistrationKeepsTheOldObjectAlive) {
    m.SwitchStateImmediately(Stage::Ready, std::string("r"));
    // A second object takes over the Ready key while the first is still current. The machine must
    // keep the first one alive until it has been left; m.a goes on pointing to it, not to the
    // replacement.
    TraceState* replacement = m.Add<TraceState>(Stage::Ready);
    EXPECT_EQ(m.GetState(Stage::Ready), replacement);
    g_trace.clear();
    m.UpdateState(1.0f);  // still the old object, which must not have been freed
    m.SwitchStateImmediately(Stage::Ready, std::string("new"));
    // Both objects write "Ready" into the trace, so the pointer is what shows that the new one was
    // entered.
    EXPECT_EQ(m.GetCurrentState(), replacement);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Ready.Update(1)", "Ready.Leave", "Ready.Enter(new)",
                                                 "Ready.Update(0)"}));
}

TEST_F(FsmControllerBaseTest, ACustomComparerDecidesWhichKeysAreEqual) {
    FsmControllerBase<int> parity;
    // Keys are equal when their parity matches. 7 % 2 is 1, so the request for 7 finds the state
    // registered under 1, and CurrentStateType returns that registered key. For the same reason 3
    // matches the current state and 4 does not.
    parity.InitState([](const int& x, const int& y) { return x % 2 == y % 2; });
    parity.AddState(0, std::make_unique<FsmStateBase<int>>(0, parity));
    parity.AddState(1, std::make_unique<FsmStateBase<int>>(1, parity));
    parity.SwitchStateImmediately(7, {});
    EXPECT_EQ(parity.CurrentStateType(), 1);
    EXPECT_TRUE(parity.IsInXState(3));
    EXPECT_FALSE(parity.IsInXState(4));
}

class CountingParam : public FsmParamBase {
public:
    // Keeps a reference to the caller's counter, which must outlive this object. Release just
    // counts and frees nothing, so the parameters can live on the stack.
    explicit CountingParam(int& released) : released_(released) {}
    void Release() override { ++released_; }

private:
    int& released_;
};

TEST_F(FsmControllerBaseTest, UnInitReleasesHeldParameters) {
    int released = 0;
    CountingParam p1(released), p2(released);
    auto params = std::make_unique<FsmParam>();
    (*params->values)[0] = &p1;
    (*params->values)[2] = &p2;
    // Slots 0 and 2 were filled and slot 1 was not touched, so the release has to get past a gap
    // to reach a count of 2. It also empties the optional, which leaves the second UnInit nothing
    // to do.
    m.SetParams(std::move(params));
    m.UnInit();
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(m.Params()->values.has_value());
    m.UnInit();  // nothing left to release
    EXPECT_EQ(released, 2);
    EXPECT_EQ(FsmEvent(5).ID(), 5);
}

TEST_F(FsmControllerBaseTest, ItsLinesGoThroughTheGamesLogging) {
    CapturedLog log;
    QLog::print = false;  // the game's master switch silences them like every game line
    // With the switch on, this call would log the unknown-key warning, and the request made from
    // Enter below would log the one about switching during a switch.
    m.TrySwitchState(Stage::Init);
    m.b->onEnter = [&] { m.SwitchState(Stage::Over); };
    m.SwitchStateImmediately(Stage::Combine);
    // The switch is a static shared by the whole process, so it is turned on again before the test
    // ends.
    QLog::print = true;
    EXPECT_TRUE(log.lines.empty());
}

// A key type with no == of its own.
struct PlainKey {
    int value;
};

TEST(FsmControllerBaseKeys, AKeyWithoutEqualityIsComparedByItsBytesAfterAnErrorLine) {
    CapturedLog log;
    FsmControllerBase<PlainKey> machine;
    machine.InitState();
    // An ASSERT, because the next lines read lines[0] and that needs an element to exist.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Error);
    EXPECT_NE(log.lines[0].second.find("PlainKey 是没有实现IEquatable值类型"), std::string::npos)
        << log.lines[0].second;
    auto state = std::make_unique<FsmStateBase<PlainKey>>(PlainKey{2}, machine);
    FsmStateBase<PlainKey>* raw = state.get();
    machine.AddState(PlainKey{2}, std::move(state));
    // PlainKey is a single int without padding, so equal values have equal bytes and a freshly
    // built key finds the state. A key that is not registered gives null.
    EXPECT_EQ(machine.GetState(PlainKey{2}), raw);
    EXPECT_EQ(machine.GetState(PlainKey{3}), nullptr);

    log.lines.clear();
    FsmControllerBase<PlainKey> compared;
    compared.InitState([](const PlainKey& a, const PlainKey& b) { return a.value == b.value; });
    EXPECT_TRUE(log.lines.empty()) << "a comparer was given";
}

}  // namespace
}  // namespace quell
