/*
 * Counts saved dice in a chain round against a target taken from the daily challenge, and lets an
 * undo keep the newest state of the seals. Target and count live in the record, which CheckRecord
 * creates when none is held, so counting and testing both call it first.
 */
#include "data/records/RecordControllerChain.h"

#include "data/records/RoundRecordServices.h"

namespace quell {

namespace {

constexpr int kChainChallengeIndex = 7;
// The chain challenge's target in the daily pool, for when there are no daily challenges.
constexpr int kDefaultChainTarget = 1;

}  // namespace

std::unique_ptr<MachineRecordData> RecordControllerChain::NewRecord() const {
    return std::make_unique<ChainMachineRecordData>();
}

void RecordControllerChain::CheckRecord() {
    if (target_) return;
    auto record = std::make_unique<ChainMachineRecordData>();
    const std::optional<DailyData> daily =
        RoundRecordServices::dailyChallenges().GetDailyData(kChainChallengeIndex);
    // The target is set once, when the record is created; later calls return early, so a changed
    // daily challenge does not move it mid-round.
    record->TargetNum = daily ? static_cast<int>(daily->maxValue) : kDefaultChainTarget;
    target_ = std::move(record);
}

bool RecordControllerChain::IsTargetReached() {
    CheckRecord();
    const ChainMachineRecordData* record = chainRecordData();
    return record && record->CollectedNum >= record->TargetNum;
}

void RecordControllerChain::SaveOneDice() {
    CheckRecord();
    if (ChainMachineRecordData* record = chainRecordData()) ++record->CollectedNum;
}

std::vector<DiceData> RecordControllerChain::DicesToPlace(const RoundData& target, const RoundData& newest,
                                                          bool withSeals) const {
    std::vector<DiceData> dices = RecordControllerNormal::DicesToPlace(target, newest, withSeals);
    for (DiceData& dice : dices) {
        for (const DiceData& later : newest.diceDatas) {
            // Where the seal differs, the whole dice takes its newest state: a sealed 4 that is
            // now an unsealed 5 on the same cell goes back as the unsealed 5. Cells that are empty
            // in the newest snapshot keep the older dice.
            if (later.row == dice.row && later.col == dice.col && later.sealType != dice.sealType) {
                dice.number = later.number;
                dice.frozen = later.frozen;
                dice.sealType = later.sealType;
                break;
            }
        }
    }
    return dices;
}

}  // namespace quell
