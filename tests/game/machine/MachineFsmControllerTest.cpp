/*
 * Drives a state machine by hand through traced states and checks when a requested switch takes
 * effect, when it is refused and what a throwing Enter leaves behind. The traced states append
 * their callbacks to one string vector owned by the fixture, so a test reads the exact order of
 * calls by taking that vector. UpdateState carries out a pending request and then updates the
 * current state, while Frames advances the app and with it the delayed calls. The main game's own
 * machine is only checked for the states it registers.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineMainGameFsmController.h"
#include "game/machine/MachineStateBase.h"
#include "game/machine/MachineStateMainGameCombine.h"
#include "game/machine/MachineStateMainGameGameOver.h"
#include "game/machine/MachineStateMainGameGuideInit.h"
#include "game/machine/MachineStateMainGameInit.h"
#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

using S = EMachineState;

// Writes what happens to it into a shared trace; can request a switch from Enter, throw there, or
// request one later through its own delayed call.
class TraceState : public MachineStateBase {
public:
    TraceState(S id, MachineFsmController& machine, std::vector<std::string>& trace)
        : MachineStateBase(id, machine), trace_(trace) {}

    // The trace entry is written before the optional request and throw, so an Enter that fails
    // still shows up. The suffix depends on the data passed with the request:
    // SwitchState(S::Prepare, true) ends up as "enter Prepare true".
    void Enter(const std::any& userData) override {
        MachineStateBase::Enter(userData);
        trace_.push_back("enter " + std::string(ToString(StateType())) + (ReadFlag(userData) ? " true" : ""));
        if (requestOnEnter) enterRequestResult = machine().SwitchState(*requestOnEnter);
        if (throwOnEnter) throw std::runtime_error("broken state");
    }
    void ReEnter(const std::any& userData) override {
        MachineStateBase::ReEnter(userData);
        trace_.push_back("reenter " + std::string(ToString(StateType())));
    }
    void Update(float) override { trace_.push_back("update " + std::string(ToString(StateType()))); }
    void Leave() override { trace_.push_back("leave " + std::string(ToString(StateType()))); }

    // The callback captures this, so it may only run while the state is alive; the test that
    // destroys the machine relies on DelayCall dropping it.
    void RequestLater(float seconds, S target) {
        DelayCall(seconds, [this, target] { machine().SwitchState(target); });
    }

    std::optional<S> requestOnEnter;
    // Starts as true so that reading false proves both that Enter made its request and that the
    // request was refused.
    bool enterRequestResult = true;
    bool throwOnEnter = false;

private:
    std::vector<std::string>& trace_;
};

class TraceMachine : public MachineFsmController {
public:
    explicit TraceMachine(std::vector<std::string>& trace) : trace_(trace) {}

    void InitState() override {
        MachineFsmController::InitState();
        for (S id : {S::Init, S::Prepare, S::Ready, S::Combine}) {
            auto state = std::make_unique<TraceState>(id, *this, trace_);
            // The raw pointer has to be taken before the move, which leaves the local unique_ptr
            // null.
            states[id] = state.get();
            AddState(id, std::move(state));
        }
    }

    // Non-owning pointers for setting up a state from a test. Looking up an id that InitState did
    // not add inserts a null pointer.
    std::map<S, TraceState*> states;

private:
    std::vector<std::string>& trace_;
};

class MachineFsmControllerTest : public testing::AppFixture {
protected:
    MachineFsmControllerTest() {
        AsyncProcessorManager::Install(*app);
        machine = std::make_unique<TraceMachine>(trace);
        machine->InitState();
    }
    // This body runs before the members are destroyed, so the processor is released while the
    // machine still exists.
    ~MachineFsmControllerTest() override { AsyncProcessorManager::Release(); }

    // Hands over the entries so far and leaves the trace empty, so the next expectation sees later
    // calls only.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    // Declared before the machine so that it is destroyed after it; the machine and its states
    // hold references to this vector.
    std::vector<std::string> trace;
    std::unique_ptr<TraceMachine> machine;
};

TEST_F(MachineFsmControllerTest, ARequestIsCarriedOutAtTheNextTickAndTheLaterOfTwoWins) {
    EXPECT_TRUE(machine->SwitchState(S::Init));
    EXPECT_TRUE(machine->SwitchState(S::Prepare, true));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine->GetCurrentState(), nullptr);

    machine->UpdateState(0.1f);
    // Init never appears because the second request replaced it, and a single tick both enters the
    // state and gives it its first update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Prepare true", "update Prepare"}));
    EXPECT_EQ(machine->CurrentStateType(), S::Prepare);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Enter TraceState machine state!!!"), 1);

    machine->SwitchState(S::Ready);
    machine->UpdateState(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"leave Prepare", "enter Ready", "update Ready"}));
    EXPECT_TRUE(machine->IsReady());
    machine->UpdateState(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"update Ready"}));
}

TEST_F(MachineFsmControllerTest, ARequestFromInsideEnterIsRefusedAndTheRunningSwitchCompletes) {
    machine->states[S::Init]->requestOnEnter = S::Combine;
    machine->SwitchState(S::Init);
    machine->UpdateState(0.1f);
    EXPECT_FALSE(machine->states[S::Init]->enterRequestResult);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "fsm is switching state, please don't do that again~!~!~!"), 1);
    EXPECT_EQ(machine->CurrentStateType(), S::Init);
    // A second tick shows that the refused request was not kept for later.
    machine->UpdateState(0.1f);
    EXPECT_EQ(machine->CurrentStateType(), S::Init);
}

TEST_F(MachineFsmControllerTest, ADelayedRequestTakesEffectAtTheTickAfterItFires) {
    machine->SwitchState(S::Init);
    machine->UpdateState(0.1f);
    machine->states[S::Init]->RequestLater(0.25f, S::Prepare);
    Take();
    // Two frames stay short of the 0.25 s delay and the third passes it. The delayed call then
    // only places a request, so the UpdateState after it is what changes the state.
    Frames(2);
    machine->UpdateState(0.1f);
    EXPECT_EQ(machine->CurrentStateType(), S::Init);
    Frames(1);
    machine->UpdateState(0.1f);
    EXPECT_EQ(machine->CurrentStateType(), S::Prepare);
}

TEST_F(MachineFsmControllerTest, RequestingTheStateLeftLastReEntersItAtOnce) {
    machine->SwitchState(S::Ready);
    machine->UpdateState(0.1f);
    machine->SwitchState(S::Combine);
    machine->UpdateState(0.1f);
    Take();

    EXPECT_TRUE(machine->SwitchState(S::Ready));
    // Ready hears of the request inside SwitchState, while Combine is still current. The tick
    // below still runs the full switch, so Ready gets a ReEnter and then an Enter.
    EXPECT_EQ(Take(), (std::vector<std::string>{"reenter Ready"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "ReEnter TraceState machine state!!!"), 1);
    machine->UpdateState(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"leave Combine", "enter Ready", "update Ready"}));
}

TEST_F(MachineFsmControllerTest, AnIdWithoutAStateIsRefusedWithAWarning) {
    machine->SwitchState(S::Init);
    machine->UpdateState(0.1f);
    EXPECT_FALSE(machine->SwitchState(S::GameWin));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "this fsm does't contians type:GameWin "), 1);
    machine->UpdateState(0.1f);
    EXPECT_EQ(machine->CurrentStateType(), S::Init);
}

TEST_F(MachineFsmControllerTest, AFailingEnterIsPassedOnAndLeavesTheMachineUsable) {
    machine->states[S::Init]->throwOnEnter = true;
    machine->SwitchState(S::Init);
    EXPECT_THROW(machine->UpdateState(0.1f), std::runtime_error);
    // The state whose Enter threw already counts as current. The switching flag must be cleared
    // despite the exception, or the next request would be refused like one made from inside Enter.
    EXPECT_EQ(machine->CurrentStateType(), S::Init);
    EXPECT_FALSE(machine->Switching());
    EXPECT_TRUE(machine->SwitchState(S::Prepare));
    machine->UpdateState(0.1f);
    EXPECT_EQ(machine->CurrentStateType(), S::Prepare);
}

TEST_F(MachineFsmControllerTest, ADelayedCallOfADestroyedStateIsDropped) {
    machine->SwitchState(S::Init);
    machine->UpdateState(0.1f);
    machine->states[S::Init]->RequestLater(0.1f, S::Prepare);
    machine.reset();
    Frames(3);  // would reach the destroyed machine if it were not dropped
    SUCCEED();
}

TEST(MachineStateComparerTest, ComparesAndHashesTheIntegerValues) {
    MachineFsmController::MachineStateComparer comparer;
    EXPECT_TRUE(comparer.Equals(S::Ready, S::Ready));
    EXPECT_FALSE(comparer.Equals(S::Ready, S::Combine));
    EXPECT_EQ(comparer.GetHashCode(S::GuideInit), 10u);
}

TEST_F(MachineFsmControllerTest, TheMainMachineRegistersItsNineStates) {
    MachineMainGameFsmController main;
    main.InitState();
    // T cannot be deduced from the argument, hence the explicit operator() calls. A dynamic_cast
    // of null gives null, so a missing state fails the check just as one of the wrong class does.
    auto is = [&]<class T>(S id) { return dynamic_cast<T*>(main.GetState(id)) != nullptr; };
    EXPECT_TRUE(is.operator()<MachineStateMainGameInit>(S::Init));
    EXPECT_TRUE(is.operator()<MachineStateMainGamePrepare>(S::Prepare));
    EXPECT_TRUE(is.operator()<MachineStateMainGameReady>(S::Ready));
    EXPECT_TRUE(is.operator()<MachineStateMainGameCombine>(S::Combine));
    EXPECT_TRUE(is.operator()<MachineStateMainGameReachShow>(S::ReachShow));
    EXPECT_TRUE(is.operator()<MachineStateMainGameUnlockGem>(S::UnlockGem));
    EXPECT_TRUE(is.operator()<MachineStateMainGameGameOver>(S::GameOver));
    EXPECT_TRUE(is.operator()<MachineStateMainGameReset>(S::Reset));
    EXPECT_TRUE(is.operator()<MachineStateMainGameGuideInit>(S::GuideInit));
    for (S absent : {S::Advertisement, S::NextShow, S::GameWin}) EXPECT_EQ(main.GetState(absent), nullptr);
    // Registering states enters none of them, so the machine is not ready before a first switch.
    EXPECT_FALSE(main.IsReady());
    EXPECT_FALSE(main.IsRestartRound);
}

}  // namespace
}  // namespace quell
