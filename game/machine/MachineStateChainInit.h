#pragma once

#include "game/machine/MachineStateChainBase.h"

namespace quell {

class GameControllerChain;

// Starts a chain round: a saved one comes back, a fresh one gets a layout with sealed dice.
class MachineStateChainInit : public MachineStateChainBase {
public:
    MachineStateChainInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // The machine's chain controller, taken when the state is built.
    GameControllerChain* chainController = nullptr;
};

}  // namespace quell
