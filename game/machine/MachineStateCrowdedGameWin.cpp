/*
 * Closes a won crowded round within Enter: it ends the round, marks the daily challenge, opens the
 * banner and counts the play. The way out is the banner's callback.
 */
#include "game/machine/MachineStateCrowdedGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

// Must match the 1 passed by MachineStateCrowdedGameOver, so that both results mark the same daily
// challenge.
constexpr int kPoolPosition = 1;

}  // namespace

MachineStateCrowdedGameWin::MachineStateCrowdedGameWin(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCrowdedBase(stateType, machine) {}

void MachineStateCrowdedGameWin::Enter(const std::any& userData) {
    MachineStateCrowdedBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(kPoolPosition);
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
