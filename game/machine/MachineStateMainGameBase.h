#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerNormal;

// The base of the main mode's states, which the challenge machines share.
class MachineStateMainGameBase : public MachineStateBase {
public:
    MachineStateMainGameBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the main-mode controller, none for another type.
    GameControllerNormal* gameController() const;
};

}  // namespace quell
