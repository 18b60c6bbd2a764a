#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

class GameControllerOverMax;

// The board machine of the OverMax challenge.
class MachineOverMaxFsmController : public MachineFsmController {
public:
    using MachineFsmController::InitState;
    void InitState() override;

    // The round's controller when it is of the mode's type, set before any state is built.
    GameControllerOverMax* GameController_OverMax = nullptr;
};

}  // namespace quell
