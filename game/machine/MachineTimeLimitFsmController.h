#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

// The board machine of the TimeLimit challenge.
class MachineTimeLimitFsmController : public MachineFsmController {
public:
    using MachineFsmController::InitState;
    void InitState() override;
};

}  // namespace quell
