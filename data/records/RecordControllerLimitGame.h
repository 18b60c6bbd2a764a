#pragma once

#include <string>

#include "data/records/RecordController.h"

namespace quell {

// Time-limit round: snapshots serve undo within the run only. The record is written like the
// others' but never read back, so a time-limit round cannot be resumed after a restart.
class RecordControllerLimitGame final : public RecordController {
public:
    using RecordController::RecordController;

    std::string Name() const override { return "limit"; }
    bool ResetToRecord(int layer) override;
    void RecordDatas() override { AppendSnapshot(false, false); }
    void RecordValues() override { RefreshNewestSnapshot(); }

    LimitMachineRecordData* recordData() const {
        return dynamic_cast<LimitMachineRecordData*>(target_.get());
    }

protected:
    void CheckRecord() override;
};

}  // namespace quell
