#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/fsm/FsmStateBase.h"
#include "game/machine/EMachineState.h"

namespace quell {

class BaseGameController;
class MachineFsmController;

// The base of every board state. `logic` is the round controller that was current when the state
// was built; the controller owns the machine, so it outlives the state.
class MachineStateBase : public FsmStateBase<EMachineState> {
public:
    MachineStateBase(EMachineState stateType, MachineFsmController& machine);
    ~MachineStateBase() override;

    // Each board state calls the base Enter first: it writes the entry line.
    void Enter(const std::any& userData) override;
    // The state that was left last is requested again.
    virtual void ReEnter(const std::any& userData);

    MachineFsmController& machine() const;
    // The round is the one being played and has not been left for the lobby: a delayed page open
    // or a page callback of any other round does nothing.
    static bool IsPlaying(const BaseGameController* round);
    // The class name as the log lines show it.
    std::string StateName() const;

    BaseGameController* logic = nullptr;

protected:
    // Delayed calls are not cancelled when the machine moves on, but they are dropped once the
    // state is gone (the round was replaced), so they never reach a destroyed state.
    std::uint32_t DelayCall(float seconds, std::function<void()> action);
    std::uint32_t NextFrameCall(std::function<void()> action);
    // A delayed call that opens a page of this round: it does nothing once the round is gone
    // (`IsPlaying` false), so its page never opens over the lobby or another round.
    std::uint32_t RoundDelayCall(float seconds, std::function<void()> action);
    bool IsRoundGone() const;
    // The same guard for job and page callbacks.
    std::function<void()> Guarded(std::function<void()> action) const;
    // Expires when the state is destroyed.
    std::weak_ptr<int> Lifetime() const { return alive_; }

    // A boxed bool user data; a missing or other value reads as false.
    static bool ReadFlag(const std::any& userData);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
