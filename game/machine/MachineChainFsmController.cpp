/*
 * Assembles the Chain board machine: its own init, combine, game-over and win states around the
 * prepare, ready and reset states that the Collect and Crowded machines use too. Each state is
 * stored under the same id it is constructed with.
 */
#include "game/machine/MachineChainFsmController.h"

#include <memory>

#include "game/controllers/GameControllerChain.h"
#include "game/machine/MachineStateChainCombine.h"
#include "game/machine/MachineStateChainGameOver.h"
#include "game/machine/MachineStateChainGameWin.h"
#include "game/machine/MachineStateChainInit.h"
#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/startup/PlayLogic.h"

namespace quell {

void MachineChainFsmController::InitState() {
    MachineFsmController::InitState();
    // Null when the current controller is of another type or there is none. It is set ahead of the
    // AddState calls because each state is handed this machine and may look at the pointer while
    // it is being built.
    GameController_Chain = dynamic_cast<GameControllerChain*>(PlayLogic::Instance().Controller());
    using S = EMachineState;
    AddState(S::Init, std::make_unique<MachineStateChainInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateChainCombine>(S::Combine, *this));
    AddState(S::GameOver, std::make_unique<MachineStateChainGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateChainGameWin>(S::GameWin, *this));
}

}  // namespace quell
