#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// The start of a main round: a saved round is put back, or a fresh one is laid out and counted;
// the first piece is dealt 2.5 s later (at once for a restored round).
class MachineStateMainGameInit : public MachineStateMainGameBase {
public:
    MachineStateMainGameInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    MachineFsmController& fsmController;
};

}  // namespace quell
