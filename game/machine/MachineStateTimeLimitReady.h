#pragma once

#include "game/machine/MachineStateTimeLimitBase.h"

namespace quell {

// Waits for the player and ends the round when the time is up.
class MachineStateTimeLimitReady : public MachineStateTimeLimitBase {
public:
    MachineStateTimeLimitReady(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
    void Update(float dt) override;
};

}  // namespace quell
