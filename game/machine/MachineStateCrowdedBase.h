#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerCrowded;

// The base of the crowded mode's own states.
class MachineStateCrowdedBase : public MachineStateBase {
public:
    MachineStateCrowdedBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the mode's controller, none for another type.
    GameControllerCrowded* gameController() const;
};

}  // namespace quell
