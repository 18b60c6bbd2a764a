#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerNormal;

// The base of the chain mode's own states.
class MachineStateChainBase : public MachineStateBase {
public:
    MachineStateChainBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the mode's controller, none for another type.
    GameControllerNormal* gameController() const;
};

}  // namespace quell
