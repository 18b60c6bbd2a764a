/*
 * Builds the state table of the time-limit board machine. Its own classes handle the start,
 * waiting, merging and both endings, while Prepare, ReachShow, UnlockGem and Reset reuse the main
 * game's classes.
 */
#include "game/machine/MachineTimeLimitFsmController.h"

#include <memory>

#include "game/machine/MachineStateMainGamePrepare.h"
#include "game/machine/MachineStateMainGameReachShow.h"
#include "game/machine/MachineStateMainGameReset.h"
#include "game/machine/MachineStateMainGameUnlockGem.h"
#include "game/machine/MachineStateTimeLimitCombine.h"
#include "game/machine/MachineStateTimeLimitGameOver.h"
#include "game/machine/MachineStateTimeLimitGameWin.h"
#include "game/machine/MachineStateTimeLimitInit.h"
#include "game/machine/MachineStateTimeLimitReady.h"

namespace quell {

void MachineTimeLimitFsmController::InitState() {
    MachineFsmController::InitState();
    using S = EMachineState;
    // The key is given twice, once for the table and once to the state itself. Keep the two equal,
    // or a state would carry a different type from the one it is registered under.
    AddState(S::Init, std::make_unique<MachineStateTimeLimitInit>(S::Init, *this));
    AddState(S::Prepare, std::make_unique<MachineStateMainGamePrepare>(S::Prepare, *this));
    AddState(S::Ready, std::make_unique<MachineStateTimeLimitReady>(S::Ready, *this));
    AddState(S::Combine, std::make_unique<MachineStateTimeLimitCombine>(S::Combine, *this));
    AddState(S::ReachShow, std::make_unique<MachineStateMainGameReachShow>(S::ReachShow, *this));
    AddState(S::UnlockGem, std::make_unique<MachineStateMainGameUnlockGem>(S::UnlockGem, *this));
    // The Ready state switches to this key when the time is up, so it has to be registered.
    AddState(S::GameOver, std::make_unique<MachineStateTimeLimitGameOver>(S::GameOver, *this));
    AddState(S::Reset, std::make_unique<MachineStateMainGameReset>(S::Reset, *this));
    AddState(S::GameWin, std::make_unique<MachineStateTimeLimitGameWin>(S::GameWin, *this));
}

}  // namespace quell
