/*
 * Fills the main mode's machine with one state object per id. Its Prepare, Ready, ReachShow,
 * UnlockGem and Reset classes are also registered by the ShapeChallenge machine, and three of them
 * by the OverMax machine, so a change to one reaches those modes too.
 */
#include "game/machine/MachineMainGameFsmController.h"

#include <memory>

#include "game/machine/MachineStateMainGameCombine.h"
#include "game/machine/MachineStateMainGameGameOver.h"
#include "game/machine/MachineStateMainGameGuideInit.h"
#include "game/machine/MachineStateMainGameInit.h"
#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/machine/MachineStateMainGameReady.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"

namespace quell {

void MachineMainGameFsmController::InitState() {
    // Runs first so that the state id comparer is handed to the base before an id is registered.
    MachineFsmController::InitState();
    using S = EMachineState;
    AddState(S::Init, std::make_unique<MachineStateMainGameInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateMainGameReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateMainGameCombine>(S::Combine, *this));
    AddState(S::ReachShow, std::make_unique<MachineStateMainGameReachShow>(S::ReachShow, *this));
    AddState(S::UnlockGem, std::make_unique<MachineStateMainGameUnlockGem>(S::UnlockGem, *this));
    AddState(S::GameOver, std::make_unique<MachineStateMainGameGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    // GameWin has no state here, so requesting it returns false and the current state stays.
    AddState(S::GuideInit, std::make_unique<MachineStateMainGameGuideInit>(S::GuideInit, *this));
}

}  // namespace quell
