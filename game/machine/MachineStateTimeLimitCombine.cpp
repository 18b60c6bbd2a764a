/*
 * Runs the merge loop with no per-merge callback and judges the score against the mode's limit
 * once the loop is done.
 */
#include "game/machine/MachineStateTimeLimitCombine.h"

#include "game/controllers/GameControllerTimeLimit.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

MachineStateTimeLimitCombine::MachineStateTimeLimitCombine(EMachineState stateType,
                                                           MachineFsmController& machine)
    : MachineStateTimeLimitBase(stateType, machine), loop_({}, [this] { AfterCheck(); }) {}

void MachineStateTimeLimitCombine::Enter(const std::any& userData) {
    MachineStateTimeLimitBase::Enter(userData);
    // Without a controller neither the loop nor AfterCheck runs, which is why AfterCheck uses
    // logic untested.
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

// The score result is fixed here and carried into the next frame, where NextAfterScore combines it
// with the controller's state at that time.
void MachineStateTimeLimitCombine::AfterCheck() {
    const ChallengeSteps::ScoreCheck check =
        ChallengeSteps::CheckScore(GameType::Mini_TimeLimit, GameControllerTimeLimit::LIMIT_SCORES);
    NextFrameCall([this, check] { machine().SwitchState(ChallengeSteps::NextAfterScore(*logic, check)); });
}

}  // namespace quell
