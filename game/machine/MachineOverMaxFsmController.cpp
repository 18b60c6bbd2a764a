/*
 * Builds the OverMax machine from its own Init, Prepare, Combine, GameOver and GameWin states plus
 * the Ready, UnlockGem and Reset classes of the main mode. The typed controller is looked up once,
 * before the states, so their constructors can already read it from the machine.
 */
#include "game/machine/MachineOverMaxFsmController.h"

#include <memory>

#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"
#include "game/machine/MachineStateOverMaxCombine.h"
#include "game/machine/MachineStateOverMaxGameOver.h"
#include "game/machine/MachineStateOverMaxGameWin.h"
#include "game/machine/MachineStateOverMaxInit.h"
#include "game/machine/MachineStateOverMaxPrepare.h"
#include "game/startup/PlayLogic.h"

namespace quell {

void MachineOverMaxFsmController::InitState() {
    MachineFsmController::InitState();
    // Null when the current round's controller is of another type.
    GameController_OverMax = dynamic_cast<GameControllerOverMax*>(PlayLogic::Instance().Controller());
    using S = EMachineState;
    AddState(S::Init, std::make_unique<MachineStateOverMaxInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateOverMaxPrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    // This state must not ask for ReachShow: the machine registers nothing under that id, so the
    // request would return false.
    AddState(S::Combine, std::make_unique<MachineStateOverMaxCombine>(S::Combine, *this));
    AddState(S::UnlockGem, std::make_unique<MachineStateMainGameUnlockGem>(S::UnlockGem, *this));
    AddState(S::GameOver, std::make_unique<MachineStateOverMaxGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateOverMaxGameWin>(S::GameWin, *this));
}

}  // namespace quell
