#pragma once

#include <memory>

#include "core/jobs/DependentJob.h"
#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Deals the next piece into the hand, then waits for the player. The user data is the restored
// flag: a restored hand and preview are kept.
class MachineStateMainGamePrepare : public MachineStateMainGameBase {
public:
    MachineStateMainGamePrepare(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // The restored flag received on entry.
    bool isReset = false;

private:
    void HandDices();

    // The deal under way, if any.
    std::weak_ptr<DependentJob> dealing_;
};

}  // namespace quell
