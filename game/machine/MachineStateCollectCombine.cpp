/*
 * Runs the shared merge loop for a collect round. Enter starts loop_, which reports merges to
 * OnMerged and its end to AfterCheck; the running total passes between the two through the collect
 * record.
 */
#include "game/machine/MachineStateCollectCombine.h"

#include "data/records/RecordControllerCollect.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceCombineMasterJob.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

MachineStateCollectCombine::MachineStateCollectCombine(EMachineState stateType, MachineFsmController& machine)
    : MachineStateCollectBase(stateType, machine),
      loop_([this](const DiceCombineMasterJob& job) { OnMerged(job.CollectedNum); },
            [this] { AfterCheck(); }) {}

void MachineStateCollectCombine::Enter(const std::any& userData) {
    MachineStateCollectBase::Enter(userData);
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

// A controller of another type or a missing record drops the count silently.
void MachineStateCollectCombine::OnMerged(int collected) {
    GameControllerCollect* controller = gameController();
    RecordControllerCollect* record = controller ? controller->_recordControllerCollect : nullptr;
    if (collected <= 0 || !record) return;
    // CollectTarget is called once per collected dice, so 3 gives three calls; the daily challenge
    // then receives the record's total, not the 3.
    for (int i = 0; i < collected; ++i) record->CollectTarget();
    DailyChallengeManager::Instance().SetDailyChallengeCurrentValue(GameType::Mini_Collect,
                                                                    record->GetCollectedNum());
}

void MachineStateCollectCombine::AfterCheck() {
    GameControllerCollect* controller = gameController();
    RecordControllerCollect* record = controller ? controller->_recordControllerCollect : nullptr;
    // The target is judged now, the board only on the next frame.
    const bool reached = record && record->IsTargetReached();
    NextFrameCall([this, reached] {
        EMachineState next = EMachineState::Prepare;
        // The full-board test comes first, so a target reached by the move that fills the board
        // still ends in GameOver.
        if (!logic->MatchLogic()->HasEmptyDice()) {
            next = EMachineState::GameOver;
        } else if (reached) {
            next = EMachineState::GameWin;
        }
        machine().SwitchState(next);
    });
}

}  // namespace quell
