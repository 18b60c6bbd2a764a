/*
 * Ends the round, greys the board and marks the challenge as failed at once, then opens the
 * game-over panel after a delay. The panel leads on by its callbacks: home, or through the Reset
 * state into a new round.
 */
#include "game/machine/MachineStateTimeLimitGameOver.h"

#include "core/log/LogManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr int kPoolPosition = 0;

}  // namespace

MachineStateTimeLimitGameOver::MachineStateTimeLimitGameOver(EMachineState stateType,
                                                             MachineFsmController& machine)
    : MachineStateTimeLimitBase(stateType, machine) {}

void MachineStateTimeLimitGameOver::Enter(const std::any& userData) {
    MachineStateTimeLimitBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to end");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    logic->GrayGame();
    DailyChallengeManager::Instance().MarkDailyChallengeFailed(kPoolPosition);
    // The wait is worked out from this round's controller, so the panel does not cover the board
    // while it greys.
    RoundDelayCall(ChallengeSteps::GreyOutTime(*logic), [this] {
        LimitGameOverPanelData data;
        // Read when the panel is built, after the delay, and not on entry.
        data.score = AchievementManager::Instance().currentScore;
        data.OnHome = Guarded([this] { ChallengeSteps::GoHomeFrom(logic); });
        data.OnRestart = Guarded([this] { machine().SwitchState(EMachineState::Reset); });
        ChallengeSteps::OpenGameOver(data);
    });
    // Does not wait for the panel, so the round is recorded whichever button is chosen.
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
