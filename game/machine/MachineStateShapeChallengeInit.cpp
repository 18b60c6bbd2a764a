/*
 * Restores or starts the round, sets up the score displays against the mode's limit, then goes to
 * Prepare one frame later. The restored flag reaches the start scores, the play count and Prepare.
 */
#include "game/machine/MachineStateShapeChallengeInit.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerShape.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateShapeChallengeInit::MachineStateShapeChallengeInit(EMachineState stateType,
                                                               MachineFsmController& machine)
    : MachineStateShapeChallengeBase(stateType, machine) {}

void MachineStateShapeChallengeInit::Enter(const std::any& userData) {
    MachineStateShapeChallengeBase::Enter(userData);
    GameControllerShape* controller = gameController();
    // Also catches a controller of another mode, for which the cast gives null; the machine then
    // stays in this state.
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no shape round to start");
        return;
    }
    const bool restored = ChallengeSteps::RestoreRound(*controller);
    // Done for both kinds of round, and after the restore, so it works on the recorder as the
    // restore left it.
    ChallengeSteps::ResetDifficulty(*controller->Recorder());
    MachinePanelX* panel = controller->MachinePanel();
    if (panel) {
        ChallengeSteps::ShowStartScores(*panel, restored);
        // A fresh round too: the bar left as it was would read as already full.
        panel->SetTargetSliderMaxValue(GameControllerShape::LIMIT_SCORES, GameType::Mini_Shape);
    }
    UIPageManager::Instance().OpenPage("ReachScorePanel", GameControllerShape::LIMIT_SCORES);
    // A restored round is not counted, so leaving and resuming does not add plays.
    if (!restored) ChallengeSteps::CountFreshPlay();
    if (panel) panel->RefreshAchievement();
    // Passed on as the user data of Prepare, which can then tell a resumed round from a fresh one.
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
