#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/RecordControllerNormal.h"

namespace quell {

// Chain round: sealed dice are to be freed. An undo keeps the seals that were broken after the
// move it goes back to.
class RecordControllerChain final : public RecordControllerNormal {
public:
    using RecordControllerNormal::RecordControllerNormal;

    std::string Name() const override { return "chain"; }

    // The sealed dice of the starting layout, as the chain game counted them.
    int TargetNum = 0;
    void SetTargetSaveNum(int count) { TargetNum = count; }
    int GetTargetSaveNum() const { return TargetNum; }

    // Against the record's target and count.
    bool IsTargetReached();
    void SaveOneDice();

    ChainMachineRecordData* chainRecordData() const { return RecordAs<ChainMachineRecordData>(); }

protected:
    std::unique_ptr<MachineRecordData> NewRecord() const override;
    void CheckRecord() override;
    std::vector<DiceData> DicesToPlace(const RoundData& target, const RoundData& newest,
                                       bool withSeals) const override;
};

}  // namespace quell
