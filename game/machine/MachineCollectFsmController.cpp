/*
 * Assembles the Collect board machine from four states of its own and the shared prepare, ready
 * and reset states. The base set-up runs first, then each state is added under the id it is built
 * with.
 */
#include "game/machine/MachineCollectFsmController.h"

#include <memory>

#include "game/machine/MachineStateCollectCombine.h"
#include "game/machine/MachineStateCollectGameOver.h"
#include "game/machine/MachineStateCollectGameWin.h"
#include "game/machine/MachineStateCollectInit.h"
#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"

namespace quell {

void MachineCollectFsmController::InitState() {
    MachineFsmController::InitState();
    using S = EMachineState;
    // Transitions look states up by id, so a new step in this mode needs its id added here as well
    // as its class. This list has no entry for ReachShow, NextShow or UnlockGem.
    AddState(S::Init, std::make_unique<MachineStateCollectInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateCollectCombine>(S::Combine, *this));
    AddState(S::GameOver, std::make_unique<MachineStateCollectGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateCollectGameWin>(S::GameWin, *this));
}

}  // namespace quell
