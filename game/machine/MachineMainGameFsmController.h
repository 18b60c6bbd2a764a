#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

// The main mode's machine: Init, Prepare, Ready, Combine, ReachShow, UnlockGem, GameOver, Reset
// and GuideInit.
class MachineMainGameFsmController : public MachineFsmController {
public:
    void InitState() override;
};

}  // namespace quell
