#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Celebrates a reached score target: the achieved page, the reward box or the next target, and
// the extra revival a target can grant.
class MachineStateMainGameReachShow : public MachineStateMainGameBase {
public:
    MachineStateMainGameReachShow(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    int achieveScore = 0;
    int nextScore = 0;
    bool isRewardReached = false;
    bool hasExtraRevivalCount = false;

    bool HasExtraRevivalCount() const;

private:
    void OnTargetShown();
    void OnCongratsClosed();
    void OnNextTargetShown();
    void LeaveShow();
};

}  // namespace quell
