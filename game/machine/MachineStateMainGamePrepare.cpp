#include "game/machine/MachineStateMainGamePrepare.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDealSteps.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

MachineStateMainGamePrepare::MachineStateMainGamePrepare(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGamePrepare::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    isReset = ReadFlag(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to deal for");
        return;
    }
    const bool restored = isReset;
    if (logic->GetHandDicesCount() > 0) {
        NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Ready, restored); });
        return;
    }
    // A second request (the guide's end right after a merge) can re-enter before the dice of the
    // first deal reach the hand; they count as dealt, and that job's end moves on to Ready.
    if (DealSteps::IsDealing(dealing_)) return;
    HandDices();
    DealSteps::StartDeal(dealing_, *logic->Recorder(), Guarded([this, restored] {
                             machine().SwitchState(EMachineState::Ready, restored);
                         }));
    if (MachinePanelX* panel = logic->Panel()) panel->RefreshScoreSlider();
}

void MachineStateMainGamePrepare::HandDices() {
    DealSteps::DrawHand(*logic, isReset, true);
}

}  // namespace quell
