#pragma once

#include "game/machine/MachineStateCrowdedBase.h"

namespace quell {

// Starts a crowded round on the day's crowded layout, or the saved one.
class MachineStateCrowdedInit : public MachineStateCrowdedBase {
public:
    MachineStateCrowdedInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
