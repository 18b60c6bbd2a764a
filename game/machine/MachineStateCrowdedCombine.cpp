/*
 * Runs the shared merge loop for a crowded round, with no per-merge callback, and picks the next
 * state from the score once it ends.
 */
#include "game/machine/MachineStateCrowdedCombine.h"

#include "game/controllers/GameControllerCrowded.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

MachineStateCrowdedCombine::MachineStateCrowdedCombine(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCrowdedBase(stateType, machine), loop_({}, [this] { AfterCheck(); }) {}

void MachineStateCrowdedCombine::Enter(const std::any& userData) {
    MachineStateCrowdedBase::Enter(userData);
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

void MachineStateCrowdedCombine::AfterCheck() {
    const ChallengeSteps::ScoreCheck check =
        ChallengeSteps::CheckScore(GameType::Mini_Crowded, GameControllerCrowded::LIMIT_SCORES);
    // The score check is made now and captured by value; NextAfterScore turns it into a state on
    // the next frame.
    NextFrameCall([this, check] { machine().SwitchState(ChallengeSteps::NextAfterScore(*logic, check)); });
}

}  // namespace quell
