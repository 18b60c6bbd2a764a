#pragma once

#include "game/machine/MachineFsmController.h"

namespace quell {

class GameControllerChain;

// The board machine of the Chain challenge.
class MachineChainFsmController : public MachineFsmController {
public:
    using MachineFsmController::InitState;
    void InitState() override;

    // The round's controller when it is of the mode's type, set before any state is built.
    GameControllerChain* GameController_Chain = nullptr;
};

}  // namespace quell
