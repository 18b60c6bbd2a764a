/*
 * Ends a lost chain round in two steps. Enter closes the round, greys the board, marks the daily
 * challenge failed and records the play at once; the page follows 2.5 seconds later, if the round
 * is still being played.
 */
#include "game/machine/MachineStateChainGameOver.h"

#include "core/log/LogManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/controllers/GameControllerChain.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr float kGreyOutTime = 2.5f;
// Keep equal to the constant of the same name in the chain win state, so that a loss and a win
// mark the same challenge.
constexpr int kChainPosition = 7;

}  // namespace

MachineStateChainGameOver::MachineStateChainGameOver(EMachineState stateType, MachineFsmController& machine)
    : MachineStateChainBase(stateType, machine) {}

void MachineStateChainGameOver::Enter(const std::any& userData) {
    MachineStateChainBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to end");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    logic->GrayGame();
    DailyChallengeManager::Instance().MarkDailyChallengeFailed(kChainPosition);
    RoundDelayCall(kGreyOutTime, [this] {
        LimitGameOverPanelData data;
        data.score = AchievementManager::Instance().SaveSelaNum();
        // Guarded because the page can outlive this state, and the callback reads logic through
        // this.
        data.OnHome = Guarded([this] { ChallengeSteps::GoHomeFrom(logic); });
        data.OnRestart = Guarded([this] { OnRestart(); });
        data.GameType = GameType::Mini_Chain;
        const auto* chain = dynamic_cast<const GameControllerChain*>(logic);
        data.MapsChainNum = chain ? chain->GetMapsChainsNum() : 0;
        ChallengeSteps::OpenGameOver(data);
    });
    // Outside the delayed call, so the play is recorded even when the player leaves during the
    // grey-out.
    ChallengeSteps::RecordPlayed();
}

void MachineStateChainGameOver::OnRestart() {
    machine().SwitchState(EMachineState::Reset);
}

}  // namespace quell
