/*
 * Hands the merging to loop_, which reports jobs to the first callback and its end to AfterCheck.
 * The first callback latches isTargetReached, and AfterCheck turns that flag, the gem check and
 * the free slots into the next state.
 */
#include "game/machine/MachineStateOverMaxCombine.h"

#include "game/board/SlotItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceCombineMasterJob.h"
#include "meta/achievements/AchievementManager.h"

namespace quell {

MachineStateOverMaxCombine::MachineStateOverMaxCombine(EMachineState stateType, MachineFsmController& machine)
    : MachineStateBase(stateType, machine),
      loop_(
          [this](const DiceCombineMasterJob& job) {
              if (job.centerItem && static_cast<float>(job.centerItem->number) ==
                                        static_cast<float>(GameControllerOverMax::TargetValue()))
                  isTargetReached = true;
          },
          [this] { AfterCheck(); }) {}

void MachineStateOverMaxCombine::Enter(const std::any& userData) {
    MachineStateBase::Enter(userData);
    // The state object outlives a visit, so a flag left from an earlier win would end this round
    // at once.
    isTargetReached = false;
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

void MachineStateOverMaxCombine::AfterCheck() {
    // Taken before the frame wait, while isTargetReached and the empty slots are read after it.
    const bool gemReached = AchievementManager::Instance().IsDiamondReached();
    NextFrameCall([this, gemReached] {
        // Unlike the other modes, the target wins even on a full board.
        EMachineState next = EMachineState::GameOver;
        // Order matters: win first, then a full board loses, and a due gem counts only when there
        // is room left.
        if (isTargetReached) {
            next = EMachineState::GameWin;
        } else if (logic->MatchLogic()->HasEmptyDice()) {
            next = gemReached ? EMachineState::UnlockGem : EMachineState::Prepare;
        }
        machine().SwitchState(next);
    });
}

}  // namespace quell
