/*
 * Counts collected target dice in a collect round and compares them with a goal from the daily
 * challenge. Every public method here runs CheckRecord first, so it can be called before a record
 * was read or created.
 */
#include "data/records/RecordControllerCollect.h"

#include "data/records/RoundRecordServices.h"

namespace quell {

namespace {

constexpr int kCollectChallengeIndex = 3;
constexpr int kDefaultCollectTarget = 3;

}  // namespace

std::unique_ptr<MachineRecordData> RecordControllerCollect::NewRecord() const {
    return std::make_unique<CollectMachineRecordData>();
}

void RecordControllerCollect::CheckRecord() {
    if (target_) return;
    auto record = std::make_unique<CollectMachineRecordData>();
    // This override replaces the base version entirely, so the revival count has to be set here.
    record->revivalCount = 2;
    const std::optional<DailyData> daily =
        RoundRecordServices::dailyChallenges().GetDailyData(kCollectChallengeIndex);
    record->TargetNum = daily ? static_cast<int>(daily->maxValue) : kDefaultCollectTarget;
    target_ = std::move(record);
}

void RecordControllerCollect::CollectTarget() {
    CheckRecord();
    if (CollectMachineRecordData* record = collectRecordData()) ++record->CollectedNum;
}

bool RecordControllerCollect::IsTargetReached() {
    CheckRecord();
    const CollectMachineRecordData* record = collectRecordData();
    // The cast gives null when the held record is of another type; then the round counts as not
    // reached and both getters give 0.
    return record && record->CollectedNum >= record->TargetNum;
}

int RecordControllerCollect::GetTargetNum() {
    CheckRecord();
    const CollectMachineRecordData* record = collectRecordData();
    return record ? record->TargetNum : 0;
}

int RecordControllerCollect::GetCollectedNum() {
    CheckRecord();
    const CollectMachineRecordData* record = collectRecordData();
    return record ? record->CollectedNum : 0;
}

}  // namespace quell
