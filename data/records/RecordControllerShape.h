#pragma once

#include <memory>
#include <string>

#include "data/records/RecordControllerNormal.h"

namespace quell {

// Shape round: each of the week's shapes keeps its own record ("roundshape_1" ... "roundshape_7").
// Snapshots keep no seals.
class RecordControllerShape final : public RecordControllerNormal {
public:
    // Today's shape, set by the daily challenges; -1 until then.
    static inline int s_ShapeId = -1;

    using RecordControllerNormal::RecordControllerNormal;

    std::string Name() const override { return "shape_" + std::to_string(s_ShapeId); }

    // Today's shape, saved with the round.
    int GetShapeId();

    ShapeMachineRecordData* shapeRecordData() const { return RecordAs<ShapeMachineRecordData>(); }

protected:
    std::unique_ptr<MachineRecordData> NewRecord() const override;
    void CheckRecord() override;
    bool RecordsSeals() const override { return false; }
    bool RecordsRevivalExtras() const override { return false; }
};

}  // namespace quell
