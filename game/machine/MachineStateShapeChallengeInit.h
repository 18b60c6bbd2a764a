#pragma once

#include "game/machine/MachineStateShapeChallengeBase.h"

namespace quell {

// Starts a shape round on the day's shaped board, or the saved one.
class MachineStateShapeChallengeInit : public MachineStateShapeChallengeBase {
public:
    MachineStateShapeChallengeInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
