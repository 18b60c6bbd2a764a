/*
 * Declares the collect round's record, which reuses the normal round's reading, checking and undo.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/RecordControllerNormal.h"

namespace quell {

// Collect round: target dice (value 99) are to be collected.
class RecordControllerCollect final : public RecordControllerNormal {
public:
    static constexpr int kTargetDiceValue = 99;

    using RecordControllerNormal::RecordControllerNormal;

    std::string Name() const override { return "collect"; }

    void CollectTarget();
    bool IsTargetReached();
    int GetTargetNum();
    int GetCollectedNum();

    CollectMachineRecordData* collectRecordData() const { return RecordAs<CollectMachineRecordData>(); }

protected:
    std::unique_ptr<MachineRecordData> NewRecord() const override;
    void CheckRecord() override;
    // Read drops a record holding a value refused here, on the board or in the hand. Without the
    // extra value, any saved round with a target dice on it would be lost.
    bool IsDiceValueAllowed(int number) const override {
        return RecordControllerNormal::IsDiceValueAllowed(number) || number == kTargetDiceValue;
    }
};

}  // namespace quell
