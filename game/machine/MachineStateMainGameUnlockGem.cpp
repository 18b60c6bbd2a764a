/*
 * Asks the board for a gem, updates the gem score and goes on to Prepare, after a short show if a
 * gem appeared.
 */
#include "game/machine/MachineStateMainGameUnlockGem.h"

#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"

namespace quell {
namespace {

constexpr float kGemShowTime = 0.5f;

}  // namespace

MachineStateMainGameUnlockGem::MachineStateMainGameUnlockGem(EMachineState stateType,
                                                             MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameUnlockGem::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    MachinePanelX* panel = logic ? logic->Panel() : nullptr;
    DiceItem* gem = panel ? panel->ShowGem() : nullptr;
    // Runs even when no panel or gem was found, so the score bookkeeping does not depend on the
    // display.
    AchievementManager::Instance().RefreshNearlyScore(MachineDefine::GEM_ACHIEVE_SCORE);
    auto prepare = [this] { machine().SwitchState(EMachineState::Prepare); };
    // With no gem there is nothing to look at, so the wait shrinks to one frame.
    if (gem) {
        DelayCall(kGemShowTime, prepare);
    } else {
        NextFrameCall(prepare);
    }
}

}  // namespace quell
