/*
 * Runs the merge loop with no per-merge callback, because the score after the loop decides the
 * outcome.
 */
#include "game/machine/MachineStateShapeChallengeCombine.h"

#include "game/controllers/GameControllerShape.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

MachineStateShapeChallengeCombine::MachineStateShapeChallengeCombine(EMachineState stateType,
                                                                     MachineFsmController& machine)
    : MachineStateShapeChallengeBase(stateType, machine), loop_({}, [this] { AfterCheck(); }) {}

void MachineStateShapeChallengeCombine::Enter(const std::any& userData) {
    MachineStateShapeChallengeBase::Enter(userData);
    // Without a controller the loop never starts, so AfterCheck can count on logic being set.
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

// Checks the score as soon as the loop ends, but picks the next state a frame later, from that
// stored result and the controller as it is then.
void MachineStateShapeChallengeCombine::AfterCheck() {
    const ChallengeSteps::ScoreCheck check =
        ChallengeSteps::CheckScore(GameType::Mini_Shape, GameControllerShape::LIMIT_SCORES);
    NextFrameCall([this, check] { machine().SwitchState(ChallengeSteps::NextAfterScore(*logic, check)); });
}

}  // namespace quell
