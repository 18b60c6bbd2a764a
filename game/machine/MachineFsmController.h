#pragma once

#include <any>
#include <cstddef>

#include "core/fsm/FsmControllerBase.h"
#include "game/machine/EMachineState.h"

namespace quell {

class GameControllerNormal;

// The board's state machine. A request records the target; the switch happens at the next
// UpdateState, so a state asks for its successor from a delayed call, never from its own Enter.
// Requesting Ready lets touches through to the board, requesting any other state blocks them.
// The per-mode machines register their states in InitState.
class MachineFsmController : public FsmControllerBase<EMachineState> {
public:
    // Compares state ids by their integer values.
    struct MachineStateComparer {
        bool Equals(EMachineState x, EMachineState y) const {
            return static_cast<int>(x) == static_cast<int>(y);
        }
        std::size_t GetHashCode(EMachineState x) const {
            return static_cast<std::size_t>(static_cast<int>(x));
        }
        bool operator()(const EMachineState& x, const EMachineState& y) const { return Equals(x, y); }
    };

    using FsmControllerBase::InitState;
    void InitState() override;

    // False, with a warning, while a switch is in progress or for an id this machine has no state
    // for. Requesting the state left last runs its ReEnter at once.
    bool SwitchState(EMachineState key, std::any userData = {}) override;

    // Set by the main mode's init state when a fresh round starts; cleared by the next ready state.
    bool IsRestartRound = false;

    // The current round controller when it is a GameControllerNormal, else none.
    GameControllerNormal* gameControllerNormal() const;
    bool IsReady() const {
        return currentState != nullptr && KeyEquals(CurrentStateType(), EMachineState::Ready);
    }

    FsmStateBase<EMachineState>* LastState() const { return lastState; }
};

}  // namespace quell
