/*
 * Assembles the Crowded board machine: its own init, combine, game-over and win states plus the
 * shared main-game ones. It has two more states than the Chain and Collect machines add, for
 * ReachShow and UnlockGem.
 */
#include "game/machine/MachineCrowdedFsmController.h"

#include <memory>

#include "game/machine/MachineStateCrowdedCombine.h"
#include "game/machine/MachineStateCrowdedGameOver.h"
#include "game/machine/MachineStateCrowdedGameWin.h"
#include "game/machine/MachineStateCrowdedInit.h"
#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"

namespace quell {

void MachineCrowdedFsmController::InitState() {
    MachineFsmController::InitState();
    using S = EMachineState;
    AddState(S::Init, std::make_unique<MachineStateCrowdedInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateCrowdedCombine>(S::Combine, *this));
    AddState(S::ReachShow, std::make_unique<MachineStateMainGameReachShow>(S::ReachShow, *this));
    // With this entry the four ids that ChallengeSteps::NextAfterScore can return, GameOver,
    // GameWin, UnlockGem and Prepare, each have a state in this machine. Removing one would leave
    // that outcome without the state added for it here.
    AddState(S::UnlockGem, std::make_unique<MachineStateMainGameUnlockGem>(S::UnlockGem, *this));
    AddState(S::GameOver, std::make_unique<MachineStateCrowdedGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateCrowdedGameWin>(S::GameWin, *this));
}

}  // namespace quell
