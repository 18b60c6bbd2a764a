#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerCollect;

// The base of the collect mode's own states.
class MachineStateCollectBase : public MachineStateBase {
public:
    MachineStateCollectBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the mode's controller, none for another type.
    GameControllerCollect* gameController() const;
};

}  // namespace quell
