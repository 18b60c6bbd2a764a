/*
 * Sets up a crowded round, showing the score limit on the slider and on the opening page, then
 * switches to Prepare on the next frame. The result of RestoreRound steers the layout, start
 * scores, play count and Prepare's flag.
 */
#include "game/machine/MachineStateCrowdedInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateCrowdedInit::MachineStateCrowdedInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCrowdedBase(stateType, machine) {}

void MachineStateCrowdedInit::Enter(const std::any& userData) {
    MachineStateCrowdedBase::Enter(userData);
    GameControllerCrowded* controller = gameController();
    // Without a crowded controller and its recorder the round never starts, as no switch is
    // scheduled.
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no crowded round to start");
        return;
    }
    const bool restored = ChallengeSteps::RestoreRound(*controller);
    ChallengeSteps::ResetDifficulty(*controller->Recorder());
    // Must follow RestoreRound: only a round that was not restored gets the crowded layout.
    if (!restored) controller->ResetArray();
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        ChallengeSteps::ShowStartScores(*panel, restored);
        panel->SetTargetSliderMaxValue(GameControllerCrowded::LIMIT_SCORES, GameType::Mini_Crowded);
    }
    UIPageManager::Instance().OpenPage("ReachScorePanel", GameControllerCrowded::LIMIT_SCORES);
    if (!restored) ChallengeSteps::CountFreshPlay();
    if (panel) panel->RefreshAchievement();
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
