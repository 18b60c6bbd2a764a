#pragma once

#include "game/machine/MachineStateTimeLimitBase.h"

namespace quell {

// Starts a fresh time-limit round; its clock starts when the goal notice closes.
class MachineStateTimeLimitInit : public MachineStateTimeLimitBase {
public:
    MachineStateTimeLimitInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
