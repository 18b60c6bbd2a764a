#pragma once

#include <memory>

#include "game/machine/MachineStateBase.h"

namespace quell {

class DependentJob;
class GameControllerOverMax;

// Deals the next piece as the main game does; the first piece of the middle layout is a 5.
class MachineStateOverMaxPrepare : public MachineStateBase {
public:
    MachineStateOverMaxPrepare(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    GameControllerOverMax* overMaxController() const;
    bool isReset = false;

private:
    void HandDices();

    std::weak_ptr<DependentJob> dealing_;
};

}  // namespace quell
