#pragma once

#include <memory>
#include <string>

#include "data/records/RecordController.h"

namespace quell {

// The main game's round record, and the base of the other modes that resume: up to ten board
// snapshots, resumed from the newest and undone one by one. A record read back from disk is checked
// before it is used: its dice values must belong to the mode and, when the board is rebuilt, every
// dice must lie on a slot the board has. A record that fails is logged as a read error and
// dropped, and the round starts fresh.
class RecordControllerNormal : public RecordController {
public:
    using RecordController::RecordController;

    void Read() override;
    bool ResetToRecord(int layer) override;
    void RecordDatas() override;
    void RecordValues() override;
    void CalculateEasyNumber() override;
    int GetReviveCount() const override { return 2; }
    bool HasShowRecord() const override;

    // The record viewed as the mode's own record type.
    template <class T>
    T* RecordAs() const {
        return dynamic_cast<T*>(target_.get());
    }

protected:
    void CheckRecord() override;
    // An empty record of the mode's type.
    virtual std::unique_ptr<MachineRecordData> NewRecord() const;
    // Whether a dice may carry this value in the mode.
    virtual bool IsDiceValueAllowed(int number) const { return number >= 1 && number <= 6; }
    // Whether snapshots keep the dice's seals, and the extra revivals and the new-best flag.
    virtual bool RecordsSeals() const { return true; }
    virtual bool RecordsRevivalExtras() const { return true; }

private:
    // What is wrong with a record read from disk, or nothing.
    std::string FindBadValue(const MachineRecordData& record) const;
    std::string FindMisplacedDice(const MachineRecordData& record) const;
};

// Over max: the main game's record with dice above 6, no revivals and a fixed easy level.
class RecordControllerOverMax final : public RecordControllerNormal {
public:
    using RecordControllerNormal::RecordControllerNormal;

    std::string Name() const override { return "over_max"; }
    int GetReviveCount() const override { return 0; }
    int GetEasyLevel() override { return 24; }

protected:
    bool IsDiceValueAllowed(int number) const override { return number >= 1; }
};

}  // namespace quell
