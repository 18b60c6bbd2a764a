/*
 * Ends a won chain round within Enter: the round is closed, the daily challenge marked as a
 * success, the banner opened and the play recorded, with no delay between them.
 */
#include "game/machine/MachineStateChainGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

constexpr int kChainPosition = 7;

}  // namespace

MachineStateChainGameWin::MachineStateChainGameWin(EMachineState stateType, MachineFsmController& machine)
    : MachineStateChainBase(stateType, machine) {}

void MachineStateChainGameWin::Enter(const std::any& userData) {
    MachineStateChainBase::Enter(userData);
    // Without a round or its recorder nothing is marked or opened, and the machine stays in this
    // state.
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(kChainPosition);
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
