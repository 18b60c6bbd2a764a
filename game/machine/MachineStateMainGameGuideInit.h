#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// The start of the first-play guide round; the guide lays out its own boards.
class MachineStateMainGameGuideInit : public MachineStateMainGameBase {
public:
    MachineStateMainGameGuideInit(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
