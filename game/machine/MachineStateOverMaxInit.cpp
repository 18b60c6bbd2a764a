#include "game/machine/MachineStateOverMaxInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineOverMaxFsmController.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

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
    controller->DeleteHandDices();
    controller->DeleteNextHandDices();
    GameRecorder& recorder = *controller->Recorder();
    recorder.Read();
    const bool restored = controller->ResetToRecord(1);
    if (!restored) controller->ResetArray();
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        panel->SetCurrentScore(restored ? AchievementManager::Instance().currentScore : 0);
        panel->SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
        panel->SetRewardSliderMaxValue(0);
    }
    UIPageManager::Instance().OpenPage("CollectGoalPanel", 1);
    if (!restored) {
        ChallengeSteps::CountFreshPlay();
        recorder.CalculateEasyNumber();
    }
    // After the easy level of a fresh round is worked out.
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    if (panel) panel->RefreshAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
