#pragma once

#include "game/machine/MachineStateCollectBase.h"

namespace quell {

// Starts a collect round on an empty board, or the saved one.
class MachineStateCollectInit : public MachineStateCollectBase {
public:
    MachineStateCollectInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
