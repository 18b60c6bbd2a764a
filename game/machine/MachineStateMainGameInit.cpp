/*
 * Opens a main round in one pass through Enter: old hands are removed, the record is read, and
 * ResetToRecord tells whether a saved round came back. That result decides the layout, the
 * counting, the score reset and the delay, and travels on to Prepare as its user data.
 */
#include "game/machine/MachineStateMainGameInit.h"

#include "core/log/LogManager.h"
#include "data/user/UserDataManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineStateBoard.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

MachineStateMainGameInit::MachineStateMainGameInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine), fsmController(machine) {}

void MachineStateMainGameInit::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    GameControllerNormal* controller = gameController();
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no main-game round to start");
        return;
    }
    GameRecorder& recorder = *controller->Recorder();
    // Both hands are emptied before the record is applied, so dice of the previous round do not
    // linger.
    controller->DeleteHandDices();
    controller->DeleteNextHandDices();

    recorder.Read();
    const bool restored = controller->ResetToRecord(1);
    AchievementManager& achievements = AchievementManager::Instance();
    // Resuming skips this block: a total of 5 stays 5 for a restored round and becomes 6 for a
    // fresh one, and the restored score is not reset.
    if (!restored) {
        controller->ResetPreArray();
        UserDataManager& user = UserDataManager::Instance();
        user.SetTodayPlayCount(user.TodayPlayCount() + 1);
        DotManager& dots = DotManager::Instance();
        dots.SetTotalMainPlayCount(dots.TotalMainPlayCount() + 1);
        dots.SetTotalPlayCount(dots.TotalPlayCount() + 1);
        recorder.CalculateEasyNumber();
        dots.NotifyPlayCount();
        achievements.ResetScore();
    }

    MachinePanelX* panel = controller->MachinePanel();
    ShowRoundScores(panel, true);
    UIPageManager::Instance().OpenPage("ReachScorePanel", achievements.nextScore);
    // None once the application has begun to quit.
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    if (panel) panel->RefreshAchievement();

    DelayCall(restored ? 0.01f : 2.5f,
              [this, restored] { fsmController.SwitchState(EMachineState::Prepare, restored); });
    // Set within Enter, ahead of the delayed switch, so the flag is in place when Prepare begins.
    fsmController.IsRestartRound = !restored;
}

}  // namespace quell
