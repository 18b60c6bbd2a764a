/*
 * Ties a crowded round to the board shape saved in its record.
 */
#include "data/records/RecordControllerCrowded.h"

namespace quell {

std::unique_ptr<MachineRecordData> RecordControllerCrowded::NewRecord() const {
    return std::make_unique<CrowdedMachineRecordData>();
}

void RecordControllerCrowded::CheckRecord() {
    if (target_) return;
    target_ = NewRecord();
    target_->revivalCount = 1;
}

int RecordControllerCrowded::GetShapeId() {
    if (!target_) Read();
    CrowdedMachineRecordData* record = crowdedRecordData();
    if (!record) return controller.CrowdedShapeId();
    // An id of 0 or below means no shape was stored yet; a resumed round has one and keeps it over
    // today's.
    if (record->shapeId <= 0) record->shapeId = controller.CrowdedShapeId();
    Record();
    return record->shapeId;
}

}  // namespace quell
