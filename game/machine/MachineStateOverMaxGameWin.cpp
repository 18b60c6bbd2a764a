/*
 * Ends the round, marks the current over-max challenge as won and opens the banner, whose callback
 * leads home. Without a controller or recorder it logs and does none of this.
 */
#include "game/machine/MachineStateOverMaxGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

MachineStateOverMaxGameWin::MachineStateOverMaxGameWin(EMachineState stateType, MachineFsmController& machine)
    : MachineStateBase(stateType, machine) {}

void MachineStateOverMaxGameWin::Enter(const std::any& userData) {
    MachineStateBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(
        DailyChallengeManager::Instance().NowOverMaxIndex);
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
    // Runs right after the banner is opened, without waiting for the player to close it.
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
