/*
 * Closes the round, marks the challenge as won and opens the banner, whose callback takes the
 * player home. A missing controller or recorder is logged and ends the entry before anything is
 * marked.
 */
#include "game/machine/MachineStateShapeChallengeGameWin.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

// Has to agree with the 2 the shape game-over returns, or wins and losses would go to different
// challenges.
constexpr int kPoolPosition = 2;

}  // namespace

MachineStateShapeChallengeGameWin::MachineStateShapeChallengeGameWin(EMachineState stateType,
                                                                     MachineFsmController& machine)
    : MachineStateShapeChallengeBase(stateType, machine) {}

void MachineStateShapeChallengeGameWin::Enter(const std::any& userData) {
    MachineStateShapeChallengeBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to win");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    DailyChallengeManager::Instance().MarkDailyChallengeSuccess(kPoolPosition);
    ChallengeSteps::OpenWinBanner(Guarded([this] { ChallengeSteps::GoHomeFrom(logic); }));
}

}  // namespace quell
