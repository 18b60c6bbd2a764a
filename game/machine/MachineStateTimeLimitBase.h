#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerTimeLimit;

// The base of the time-limit mode's own states.
class MachineStateTimeLimitBase : public MachineStateBase {
public:
    MachineStateTimeLimitBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the mode's controller, none for another type.
    GameControllerTimeLimit* gameController() const;
};

}  // namespace quell
