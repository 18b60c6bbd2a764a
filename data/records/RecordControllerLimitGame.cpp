/*
 * Keeps the undo snapshots of a time-limit round and puts the board and counters back from them.
 */
#include "data/records/RecordControllerLimitGame.h"

#include <memory>

#include "data/records/GameRecorder.h"

namespace quell {

void RecordControllerLimitGame::CheckRecord() {
    if (!target_) target_ = std::make_unique<LimitMachineRecordData>();
}

bool RecordControllerLimitGame::ResetToRecord(int layer) {
    if (!target_ || layer < 1) return false;
    // Undoing further than the snapshots reach, such as layer 3 with two held, leaves the board
    // alone and restores only the round counters.
    if (target_->roundDatas.size() < static_cast<std::size_t>(layer)) {
        RestoreRoundCounters();
        return false;
    }
    const int score = RebuildBoard(layer, false, false);
    recorder.revivalCount = target_->revivalCount;
    recorder.easyLevel = target_->easyLevel;
    recorder.diceStep = target_->diceStep;
    recorder.rotateNum = target_->rotateNum;
    recorder.mergeNum = target_->mergeNum;
    controller.SetCurrentScore(score);
    return true;
}

}  // namespace quell
