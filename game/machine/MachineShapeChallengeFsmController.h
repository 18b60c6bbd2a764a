#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

// The board machine of the ShapeChallenge challenge.
class MachineShapeChallengeFsmController : public MachineFsmController {
public:
    using MachineFsmController::InitState;
    void InitState() override;
};

}  // namespace quell
