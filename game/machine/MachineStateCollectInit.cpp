/*
 * Sets up a collect round and hands over to Prepare on the next frame. Whether RestoreRound
 * brought back a saved round decides the start scores, the play count and the flag that Prepare
 * receives.
 */
#include "game/machine/MachineStateCollectInit.h"

#include "core/log/LogManager.h"
#include "data/records/RecordControllerCollect.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateCollectInit::MachineStateCollectInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCollectBase(stateType, machine) {}

void MachineStateCollectInit::Enter(const std::any& userData) {
    MachineStateCollectBase::Enter(userData);
    GameControllerCollect* controller = gameController();
    // Failing here leaves the machine in this state, since the switch to Prepare is never
    // scheduled.
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no collect round to start");
        return;
    }
    const bool restored = ChallengeSteps::RestoreRound(*controller);
    ChallengeSteps::ResetDifficulty(*controller->Recorder());
    RecordControllerCollect* record = controller->_recordControllerCollect;
    // Without a collect record the goal is 0, for the panel and the goal page alike.
    const int target = record ? record->GetTargetNum() : 0;
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        ChallengeSteps::ShowStartScores(*panel, restored);
        panel->SetCollectTargetValue(target);
    }
    UIPageManager::Instance().OpenPage("CollectGoalPanel", target);
    // A restored round is not counted as a fresh play.
    if (!restored) ChallengeSteps::CountFreshPlay();
    // This mode has no gems.
    if (panel) panel->ClearAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
