#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

// The board machine of the Crowded challenge.
class MachineCrowdedFsmController : public MachineFsmController {
public:
    using MachineFsmController::InitState;
    void InitState() override;
};

}  // namespace quell
