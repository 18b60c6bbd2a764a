#include "game/machine/MachineStateShapeChallengeInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerShape.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateShapeChallengeInit::MachineStateShapeChallengeInit(EMachineState stateType,
                                                               MachineFsmController& machine)
    : MachineStateShapeChallengeBase(stateType, machine) {}

void MachineStateShapeChallengeInit::Enter(const std::any& userData) {
    MachineStateShapeChallengeBase::Enter(userData);
    GameControllerShape* controller = gameController();
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no shape round to start");
        return;
    }
    controller->DeleteHandDices();
    controller->DeleteNextHandDices();
    GameRecorder& recorder = *controller->Recorder();
    recorder.Read();
    const bool restored = controller->ResetToRecord(1);
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        panel->SetCurrentScore(restored ? AchievementManager::Instance().currentScore : 0);
        panel->SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
        panel->SetRewardSliderMaxValue(0);
        // A fresh round too: the bar left as it was would read as already full.
        panel->SetTargetSliderMaxValue(GameControllerShape::LIMIT_SCORES, GameType::Mini_Shape);
    }
    UIPageManager::Instance().OpenPage("ReachScorePanel", GameControllerShape::LIMIT_SCORES);
    if (!restored) ChallengeSteps::CountFreshPlay();
    if (panel) panel->RefreshAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
