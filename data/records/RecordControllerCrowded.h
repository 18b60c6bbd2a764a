#pragma once

#include <memory>
#include <string>

#include "data/records/RecordControllerNormal.h"

namespace quell {

// Crowded round: a resumed round keeps the board shape it was started on. Snapshots keep no seals.
class RecordControllerCrowded final : public RecordControllerNormal {
public:
    using RecordControllerNormal::RecordControllerNormal;

    std::string Name() const override { return "crowded"; }
    int GetReviveCount() const override { return 1; }

    // The round's shape: the one saved with it, else today's crowded shape, which is then saved.
    int GetShapeId();

    CrowdedMachineRecordData* crowdedRecordData() const { return RecordAs<CrowdedMachineRecordData>(); }

protected:
    std::unique_ptr<MachineRecordData> NewRecord() const override;
    void CheckRecord() override;
    bool RecordsSeals() const override { return false; }
    bool RecordsRevivalExtras() const override { return false; }
};

}  // namespace quell
