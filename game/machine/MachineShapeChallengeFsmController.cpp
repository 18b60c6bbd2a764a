/*
 * Builds the ShapeChallenge machine: Init, Combine, GameOver and GameWin are the mode's own, while
 * the other five states are main mode classes. Those five are handed this machine, so their
 * requests for a next state resolve to the states registered here.
 */
#include "game/machine/MachineShapeChallengeFsmController.h"

#include <memory>

#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"
#include "game/machine/MachineStateShapeChallengeCombine.h"
#include "game/machine/MachineStateShapeChallengeGameOver.h"
#include "game/machine/MachineStateShapeChallengeGameWin.h"
#include "game/machine/MachineStateShapeChallengeInit.h"

namespace quell {

void MachineShapeChallengeFsmController::InitState() {
    // Must precede the registrations, since it sets up the base machine with its comparer.
    MachineFsmController::InitState();
    using S = EMachineState;
    // Building a state reads PlayLogic's current controller into its logic pointer, so the round's
    // controller has to be in place before InitState runs.
    AddState(S::Init, std::make_unique<MachineStateShapeChallengeInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateShapeChallengeCombine>(S::Combine, *this));
    AddState(S::ReachShow, std::make_unique<MachineStateMainGameReachShow>(S::ReachShow, *this));
    AddState(S::UnlockGem, std::make_unique<MachineStateMainGameUnlockGem>(S::UnlockGem, *this));
    AddState(S::GameOver, std::make_unique<MachineStateShapeChallengeGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateShapeChallengeGameWin>(S::GameWin, *this));
}

}  // namespace quell
