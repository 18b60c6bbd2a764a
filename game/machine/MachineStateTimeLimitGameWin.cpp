/*
 * Closes a won time-limit round on entry: it ends the round, marks the daily challenge, opens the
 * win banner and counts the play, while the trip home waits in the banner's callback.
 */
#include "game/machine/MachineStateTimeLimitGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr int kPoolPosition = 0;

}  // namespace

MachineStateTimeLimitGameWin::MachineStateTimeLimitGameWin(EMachineState stateType,
                                                           MachineFsmController& machine)
    : MachineStateTimeLimitBase(stateType, machine) {}

void MachineStateTimeLimitGameWin::Enter(const std::any& userData) {
    MachineStateTimeLimitBase::Enter(userData);
    // With no controller or recorder the win counts for nothing: no daily mark, no banner, no
    // played count.
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(kPoolPosition);
    // The callback uses this long after Enter has returned, hence Guarded around it.
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
