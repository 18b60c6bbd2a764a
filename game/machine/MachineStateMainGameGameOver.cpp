/*
 * Ends a main round whose board is full. Enter offers a revival or goes straight to OnGiveUp;
 * reviving returns to Prepare after a delay, giving up leads to the game-over page. From there
 * OnConfirm restarts and OnChallenge leaves for the lobby. The level taken on entry is kept for
 * that page.
 */
#include "game/machine/MachineStateMainGameGameOver.h"

#include "core/log/LogManager.h"
#include "data/types/AchievementType.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/panels/GameOverPanelData.h"
#include "meta/panels/RevivlaPanelData.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

constexpr float kRevivalTime = 4.0f;
constexpr float kGreyOutTime = 2.5f;

// Files the current score under both the best and today's records. It reads the live score, so it
// must run before any reset.
void RecordRoundScore() {
    const int score = AchievementManager::Instance().currentScore;
    ChallengeManager& records = ChallengeManager::Instance();
    records.RecordHighestScore(score);
    records.RecordTodayScore(score);
}

}  // namespace

MachineStateMainGameGameOver::MachineStateMainGameGameOver(EMachineState stateType,
                                                           MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameGameOver::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to end");
        return;
    }
    AchievementManager& achievements = AchievementManager::Instance();
    // Stored now because the page that shows it opens much later, after the revival choice and the
    // grey-out.
    level = achievements.GenerateLevel();
    if (logic->MatchLogic()) logic->MatchLogic()->Clear();
    GameRecorder& recorder = *logic->Recorder();
    recorder.ClearRecordDatas();

    const int hearts = recorder.revivalCount;
    const int extra = recorder.ExtraRevivalCount;
    // Either kind of revival is enough: 0 and 1 open the revival page, 0 and 0 give up at once.
    if (hearts + extra <= 0) {
        OnGiveUp();
        return;
    }
    UIPageManager::Instance().OpenPage(
        "RevivalPanel", RevivlaPanelData(hearts, achievements.currentScore, Guarded([this] { OnRevival(); }),
                                         Guarded([this] { OnGiveUp(); }), extra));
}

// Reached only through the revival page; the 4 s wait comes between RevivalGame and the next deal.
void MachineStateMainGameGameOver::OnRevival() {
    logic->RevivalGame();
    DelayCall(kRevivalTime, [this] { machine().SwitchState(EMachineState::Prepare); });
}

// Shared by the direct path from Enter and the revival page's refusal, so TotalPlayed grows by one
// on either.
void MachineStateMainGameGameOver::OnGiveUp() {
    logic->GrayGame();
    AchievementSystemManager::Instance().RecordAchievement(AchievementType::TotalPlayed, 1);
    RoundDelayCall(kGreyOutTime, [this] {
        GameOverPanelData data;
        data.onComform = Guarded([this] { OnConfirm(); });
        data.onChallenge = Guarded([this] { OnChallenge(); });
        data.score = AchievementManager::Instance().currentScore;
        data.reachScoreCount = level;
        data.HighestScore = ChallengeManager::Instance().GetHighestScoreRecord();
        data.RecordBroke = logic->Recorder()->RecordBroke;
        UIPageManager::Instance().OpenPage("GameOverPanel", data);
    });
}

// The round's score is recorded by the page's two choices, here and in OnChallenge, not when the
// page opens.
void MachineStateMainGameGameOver::OnConfirm() {
    RecordRoundScore();
    machine().SwitchState(EMachineState::Reset);
}

void MachineStateMainGameGameOver::OnChallenge() {
    auto group = DotFactory::GetParamGroup();
    group->SetInt("Position", 2);
    DotManager::Dot(DotDefine::click_challenge, std::move(group));
    RecordRoundScore();
    // Must stay after RecordRoundScore, which would otherwise file the score left by the reset.
    AchievementManager::Instance().ResetScore();
    PlayLogic::Instance().RemoveToLobby();
    UIPageManager::Instance().OpenPage("ChallengesPanel");
}

}  // namespace quell
