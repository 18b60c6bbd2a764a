/*
 * Prepares the controller, panel and recorder for play, then passes on to Prepare with a flag
 * telling whether the round was restored. That flag also decides which of the steps run, since a
 * restored round keeps its board and is not counted as a new play.
 */
#include "game/machine/MachineStateOverMaxInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineOverMaxFsmController.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

// The cast is unchecked: the machine must be the over-max one, with its controller already set,
// because the pointer is copied only here.
MachineStateOverMaxInit::MachineStateOverMaxInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateBase(stateType, machine),
      overMaxController(static_cast<MachineOverMaxFsmController&>(machine).GameController_OverMax) {}

void MachineStateOverMaxInit::Enter(const std::any& userData) {
    MachineStateBase::Enter(userData);
    GameControllerOverMax* controller = overMaxController;
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no over-max round to start");
        return;
    }
    const bool restored = ChallengeSteps::RestoreRound(*controller);
    GameRecorder& recorder = *controller->Recorder();
    // Only for a fresh round; on a restored one this would replace the board just brought back.
    if (!restored) controller->ResetArray();
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) ChallengeSteps::ShowStartScores(*panel, restored);
    UIPageManager::Instance().OpenPage("CollectGoalPanel", 1);
    if (!restored) {
        ChallengeSteps::CountFreshPlay();
        recorder.CalculateEasyNumber();
    }
    // After the easy level of a fresh round is worked out.
    ChallengeSteps::ResetDifficulty(recorder);
    if (panel) panel->RefreshAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
