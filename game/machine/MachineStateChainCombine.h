#pragma once

#include "game/machine/MachineCombineLoop.h"
#include "game/machine/MachineStateChainBase.h"

namespace quell {

// Resolves the merges; the round is won once no sealed die is left and lost when the board is full.
class MachineStateChainCombine : public MachineStateChainBase {
public:
    MachineStateChainCombine(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // True when no die on the board is sealed.
    bool CheckChainSuccess() const;

private:
    void AfterCheck();

    MachineCombineLoop loop_;
};

}  // namespace quell
