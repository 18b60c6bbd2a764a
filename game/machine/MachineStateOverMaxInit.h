#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

class GameControllerOverMax;

// Starts an over-max round on one of its layouts, or the saved one.
class MachineStateOverMaxInit : public MachineStateBase {
public:
    MachineStateOverMaxInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // The machine's over-max controller, taken when the state is built.
    GameControllerOverMax* overMaxController = nullptr;
};

}  // namespace quell
