/*
 * Closes a lost collect round in two stages. Enter ends the round, greys the board, marks the
 * daily challenge failed and counts the play at once; the page with the home and restart choices
 * opens after the delay.
 */
#include "game/machine/MachineStateCollectGameOver.h"

#include "core/log/LogManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr float kGreyOutTime = 2.5f;
// Must equal the constant in MachineStateCollectGameWin.cpp, so that success and failure mark the
// same daily challenge.
constexpr int kCollectPosition = 3;

}  // namespace

MachineStateCollectGameOver::MachineStateCollectGameOver(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateCollectBase(stateType, machine) {}

void MachineStateCollectGameOver::Enter(const std::any& userData) {
    MachineStateCollectBase::Enter(userData);
    // With no round there is only a log entry, and no page or state switch follows.
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to end");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    logic->GrayGame();
    DailyChallengeManager::Instance().MarkDailyChallengeFailed(kCollectPosition);
    RoundDelayCall(kGreyOutTime, [this] {
        LimitGameOverPanelData data;
        // The score is read when the page opens, 2.5 s after entry.
        data.score = AchievementManager::Instance().currentScore;
        data.OnHome = Guarded([this] { ChallengeSteps::GoHomeFrom(logic); });
        data.OnRestart = Guarded([this] { machine().SwitchState(EMachineState::Reset); });
        data.GameType = GameType::Mini_Collect;
        ChallengeSteps::OpenGameOver(data);
    });
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
