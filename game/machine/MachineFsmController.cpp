/*
 * Wraps the base switch with board side effects, run only once the base accepts the request: a
 * possible ReEnter on the last state, then the ray mask of a GameControllerNormal round.
 */
#include "game/machine/MachineFsmController.h"

#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineStateBase.h"
#include "game/startup/PlayLogic.h"

namespace quell {

void MachineFsmController::InitState() {
    FsmControllerBase::InitState(MachineStateComparer{});
}

bool MachineFsmController::SwitchState(EMachineState key, std::any userData) {
    // Copied before the base call takes userData by move, because ReEnter below still needs the
    // value.
    std::any reEnterData = userData;
    if (!FsmControllerBase::SwitchState(key, std::move(userData))) return false;
    if (lastState && KeyEquals(lastState->StateType(), key)) {
        if (auto* state = dynamic_cast<MachineStateBase*>(lastState)) state->ReEnter(reEnterData);
    }
    if (GameControllerNormal* normal = gameControllerNormal()) {
        if (KeyEquals(key, EMachineState::Ready)) {
            normal->CloseRayMask();
        } else {
            normal->OpenRayMask();
        }
    }
    return true;
}

GameControllerNormal* MachineFsmController::gameControllerNormal() const {
    return dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
}

}  // namespace quell
