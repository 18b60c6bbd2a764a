/*
 * Stateless helpers that carry a challenge round from start to end by acting on the round passed
 * in and on the shared managers. At the start the result of RestoreRound tells ShowStartScores
 * which score to show. After the merges the result of CheckScore is handed to NextAfterScore,
 * which picks the next board state. The remaining steps close the round, record it and lead back
 * to the challenges page.
 */
#include "game/machine/MachineChallengeSteps.h"

#include "data/records/GameRecorder.h"
#include "data/types/AchievementType.h"
#include "data/user/UserDataManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineStateBase.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/DailyChallengeWinPanelData.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell::ChallengeSteps {

bool RestoreRound(BaseGameController& logic) {
    logic.DeleteHandDices();
    logic.DeleteNextHandDices();
    // A round without a recorder skips the read, and ResetToRecord alone decides whether anything
    // was restored.
    if (GameRecorder* recorder = logic.Recorder()) recorder->Read();
    return logic.ResetToRecord(1);
}

void ResetDifficulty(const GameRecorder& recorder) {
    // The regulation is gone once the application has begun to quit.
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
}

void ShowStartScores(MachinePanelX& panel, bool restored) {
    panel.SetCurrentScore(restored ? AchievementManager::Instance().currentScore : 0);
    panel.SetNextScore(ChallengeManager::Instance().GetHighestScoreRecord());
    panel.SetRewardSliderMaxValue(0);
}

void CountFreshPlay() {
    UserDataManager& user = UserDataManager::Instance();
    user.SetTodayPlayCount(user.TodayPlayCount() + 1);
    DotManager& dots = DotManager::Instance();
    dots.SetTotalPlayCount(dots.TotalPlayCount() + 1);
    dots.NotifyPlayCount();
}

void EndRound(BaseGameController& logic) {
    // The two parts are tested separately, so a round that lacks match logic still discards its
    // saved record.
    if (logic.MatchLogic()) logic.MatchLogic()->Clear();
    if (logic.Recorder()) logic.Recorder()->ClearRecordDatas();
}

void GoHome() {
    // The running score lives in the AchievementManager singleton and not in the round, so it is
    // cleared explicitly on the way out.
    AchievementManager::Instance().ResetScore();
    PlayLogic::Instance().RemoveToLobby();
    UIPageManager::Instance().OpenPage("ChallengesPanel");
}

void GoHomeFrom(const BaseGameController* logic) {
    // A page can be closed after its round has been replaced; without this test a late close would
    // throw the player out of the newer round.
    if (MachineStateBase::IsPlaying(logic)) GoHome();
}

void RecordPlayed() {
    AchievementSystemManager& achievements = AchievementSystemManager::Instance();
    achievements.RecordAchievement(AchievementType::MiniGamePlayed, 1);
    achievements.RecordAchievement(AchievementType::TotalPlayed, 1);
}

void ReportScoreProgress(GameType type) {
    DailyChallengeManager::Instance().SetDailyChallengeCurrentValue(
        type, AchievementManager::Instance().currentScore);
}

ScoreCheck CheckScore(GameType type, int limitScore) {
    AchievementManager& achievements = AchievementManager::Instance();
    ScoreCheck check;
    // Reaching the limit exactly counts: 1000 points against a limit of 1000 is a win mark. Both
    // marks are a snapshot, and NextAfterScore does not read the score again.
    check.scoreReached = achievements.currentScore >= limitScore;
    check.gemReached = achievements.IsDiamondReached();
    ReportScoreProgress(type);
    return check;
}

EMachineState NextAfterScore(const BaseGameController& logic, ScoreCheck check) {
    // The order of the tests is the priority. With the score and the gem both reached, a board
    // with room left goes to GameWin and not UnlockGem, and a full one to GameOver. Missing match
    // logic is treated like a full board.
    if (!logic.MatchLogic() || !logic.MatchLogic()->HasEmptyDice()) return EMachineState::GameOver;
    if (check.scoreReached) return EMachineState::GameWin;
    if (check.gemReached) return EMachineState::UnlockGem;
    return EMachineState::Prepare;
}

void OpenWinBanner(std::function<void()> onClose) {
    DailyChallengeWinPanelData data;
    data.onClose = std::move(onClose);
    UIPageManager::Instance().OpenPage("DailyChallengeWinPanel", data);
}

float GreyOutTime(const BaseGameController& logic) {
    // A board of 20 dice gives 20 * 0.05 + 1 = 2 seconds; without a graphic the count is 0 and the
    // time 1 second.
    const int dice = logic.Graphic() ? logic.Graphic()->GetActiveCount() : 0;
    return static_cast<float>(dice) * 0.05f + 1.0f;
}

void OpenGameOver(const LimitGameOverPanelData& data) {
    UIPageManager::Instance().OpenPage("LimitGameOverPanel", data);
}

}  // namespace quell::ChallengeSteps
