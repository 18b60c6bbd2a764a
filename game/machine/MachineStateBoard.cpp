/*
 * Pushes the round's scores and reward progress to the panel in a fixed order; without a panel
 * only the optional refresh runs.
 */
#include "game/machine/MachineStateBoard.h"

#include "game/board/MachinePanelX.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"

namespace quell {

void ShowRoundScores(MachinePanelX* panel, bool refreshState) {
    AchievementManager& achievements = AchievementManager::Instance();
    if (panel) {
        panel->SetCurrentScore(achievements.currentScore);
        panel->SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
    }
    // Sits before the reward bar calls so that they work from the settled targets.
    if (refreshState) achievements.RefreshScoreState(true);
    if (panel) {
        panel->SetRewardSliderMaxValue(achievements.GenerateNextRewardScoreNeed());
        panel->SetRewardSliderValue(achievements.GenerateRewardValue());
    }
}

}  // namespace quell
