#include "game/machine/MachineStateTimeLimitReady.h"

#include "core/events/EventManager.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"

namespace quell {

MachineStateTimeLimitReady::MachineStateTimeLimitReady(EMachineState stateType, MachineFsmController& machine)
    : MachineStateTimeLimitBase(stateType, machine) {}

void MachineStateTimeLimitReady::Enter(const std::any& userData) {
    MachineStateTimeLimitBase::Enter(userData);
    EventManager::TriggerEvent("ON_MACHINE_FSM_READY");
    if (logic && logic->Recorder()) logic->Recorder()->RecordDatas();
}

void MachineStateTimeLimitReady::Update(float /*dt*/) {
    GameControllerTimeLimit* controller = gameController();
    if (!controller || !controller->CheckTimeOut() || machine().HasTargetState()) return;
    // A placement taken just before the time ran out still merges; its combine state comes back
    // here and the round ends then. Ending now would let its delayed combine follow the game over.
    if (controller->MatchLogic() && controller->MatchLogic()->CheckCounter() > 0) return;
    machine().SwitchState(EMachineState::GameOver);
}

}  // namespace quell
