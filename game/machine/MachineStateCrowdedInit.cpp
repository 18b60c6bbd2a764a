#include "game/machine/MachineStateCrowdedInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateCrowdedInit::MachineStateCrowdedInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCrowdedBase(stateType, machine) {}

void MachineStateCrowdedInit::Enter(const std::any& userData) {
    MachineStateCrowdedBase::Enter(userData);
    GameControllerCrowded* controller = gameController();
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no crowded round to start");
        return;
    }
    controller->DeleteHandDices();
    controller->DeleteNextHandDices();
    GameRecorder& recorder = *controller->Recorder();
    recorder.Read();
    const bool restored = controller->ResetToRecord(1);
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    if (!restored) controller->ResetArray();
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        panel->SetCurrentScore(restored ? AchievementManager::Instance().currentScore : 0);
        panel->SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
        panel->SetTargetSliderMaxValue(GameControllerCrowded::LIMIT_SCORES, GameType::Mini_Crowded);
        panel->SetRewardSliderMaxValue(0);
    }
    UIPageManager::Instance().OpenPage("ReachScorePanel", GameControllerCrowded::LIMIT_SCORES);
    if (!restored) ChallengeSteps::CountFreshPlay();
    if (panel) panel->RefreshAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
