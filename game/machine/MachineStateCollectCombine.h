#pragma once

#include "game/machine/MachineCombineLoop.h"
#include "game/machine/MachineStateCollectBase.h"

namespace quell {

// Resolves the merges and collects the target dice merged away; won once enough are collected.
class MachineStateCollectCombine : public MachineStateCollectBase {
public:
    MachineStateCollectCombine(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

private:
    void AfterCheck();

    MachineCombineLoop loop_;
    void OnMerged(int collected);
};

}  // namespace quell
