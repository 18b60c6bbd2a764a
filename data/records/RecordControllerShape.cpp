/*
 * Ties a shape round's record to today's shape and saves the two together.
 */
#include "data/records/RecordControllerShape.h"

namespace quell {

std::unique_ptr<MachineRecordData> RecordControllerShape::NewRecord() const {
    return std::make_unique<ShapeMachineRecordData>();
}

void RecordControllerShape::CheckRecord() {
    if (target_) return;
    target_ = NewRecord();
    target_->revivalCount = 2;
}

int RecordControllerShape::GetShapeId() {
    if (!target_) Read();
    if (ShapeMachineRecordData* record = shapeRecordData()) {
        // Overwrites the stored id every time, unlike a crowded round, which keeps its first
        // shape.
        record->shapeId = s_ShapeId;
        Record();
    }
    return s_ShapeId;
}

}  // namespace quell
