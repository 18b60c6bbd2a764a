#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerShape;

// The base of the shape challenge mode's own states.
class MachineStateShapeChallengeBase : public MachineStateBase {
public:
    MachineStateShapeChallengeBase(EMachineState stateType, MachineFsmController& machine)
        : MachineStateBase(stateType, machine) {}

    // `logic` as the mode's controller, none for another type.
    GameControllerShape* gameController() const;
};

}  // namespace quell
