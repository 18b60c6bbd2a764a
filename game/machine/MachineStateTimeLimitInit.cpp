/*
 * Sets up a new time-limit round on entry, then hands over to Prepare. Hands, difficulty, clock
 * and score panel are reset first, and only then does the goal page open. The machine goes on to
 * Prepare without waiting for that page, but the timer starts only through the page's close
 * callback.
 */
#include "game/machine/MachineStateTimeLimitInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/panels/ReachScorePanelData.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateTimeLimitInit::MachineStateTimeLimitInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateTimeLimitBase(stateType, machine) {}

void MachineStateTimeLimitInit::Enter(const std::any& userData) {
    MachineStateTimeLimitBase::Enter(userData);
    GameControllerTimeLimit* controller = gameController();
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no time-limit round to start");
        return;
    }
    controller->DeleteHandDices();
    controller->DeleteNextHandDices();
    GameRecorder& recorder = *controller->Recorder();
    // A time-limit round is never resumed: its record serves the undo of this run only.
    recorder.Read();
    // Runs after Read(), so the reset uses the easyLevel the recorder holds once its record is
    // read.
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    controller->ClearTime();
    if (MachinePanelX* panel = controller->MachinePanel()) {
        panel->SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
        panel->SetCurrentScore(0);
        panel->SetRewardSliderMaxValue(0);
        panel->SetTargetSliderMaxValue(GameControllerTimeLimit::LIMIT_SCORES, GameType::Mini_TimeLimit);
    }
    ReachScorePanelData goal;
    goal.score = GameControllerTimeLimit::LIMIT_SCORES;
    // The page may close much later, so IsPlaying checks the captured controller pointer before
    // the timer is started through it.
    goal.onClose = Guarded([controller] {
        if (IsPlaying(controller)) controller->StartTimer();
    });
    UIPageManager::Instance().OpenPage("ReachScorePanel", goal);
    ChallengeSteps::CountFreshPlay();
    if (MachinePanelX* panel = controller->MachinePanel()) panel->RefreshAchievement();
    // Put off to the next frame so that this Enter has returned before the machine leaves the
    // state.
    NextFrameCall([this] { machine().SwitchState(EMachineState::Prepare, false); });
}

}  // namespace quell
