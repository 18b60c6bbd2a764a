/*
 * Closes a won collect round within Enter: the round ends, the daily challenge is marked
 * successful, the banner opens and the play is counted. The state requests no switch itself;
 * leaving happens through the banner's callback.
 */
#include "game/machine/MachineStateCollectGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr int kCollectPosition = 3;

}  // namespace

MachineStateCollectGameWin::MachineStateCollectGameWin(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCollectBase(stateType, machine) {}

void MachineStateCollectGameWin::Enter(const std::any& userData) {
    MachineStateCollectBase::Enter(userData);
    // Without a round nothing is marked or counted, and no banner opens.
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(kCollectPosition);
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
