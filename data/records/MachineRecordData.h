#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/types/RoundData.h"

namespace quell {

// A mode's round record: the last board snapshots, oldest first, and the round's counters.
// Written and read as JSON whose members have the fields' names; absent members read as defaults.
struct MachineRecordData {
    static constexpr std::size_t kMaxRoundDatas = 10;

    virtual ~MachineRecordData() = default;

    std::vector<RoundData> roundDatas;
    int revivalCount = 0;
    int extraRevivalCount = 0;
    bool acquiredExtraRevivalCount = false;
    int easyLevel = 0;
    int diceStep = 0;
    int rotateNum = 0;
    int mergeNum = 0;
    bool showRecord = false;
    // How many rounds of the mode had ended when the record was written; -1 in records of earlier
    // versions, which did not keep it. A record whose round has ended since is never resumed.
    int roundNumber = -1;

    virtual void ToJson(nlohmann::json& out) const;
    // Members of the wrong kind throw; the record is then not to be used.
    virtual void FromJson(const nlohmann::json& in);
};

// Chain round: the sealed dice to free and those freed.
struct ChainMachineRecordData : MachineRecordData {
    int TargetNum = 0;
    int CollectedNum = 0;
    void ToJson(nlohmann::json& out) const override;
    void FromJson(const nlohmann::json& in) override;
};

// Collect round: the target dice to collect and those collected.
struct CollectMachineRecordData : MachineRecordData {
    int TargetNum = 0;
    int CollectedNum = 0;
    void ToJson(nlohmann::json& out) const override;
    void FromJson(const nlohmann::json& in) override;
};

// Crowded round: the board shape it was started on.
struct CrowdedMachineRecordData : MachineRecordData {
    int shapeId = 0;
    void ToJson(nlohmann::json& out) const override;
    void FromJson(const nlohmann::json& in) override;
};

// Shape round: the board shape it was started on.
struct ShapeMachineRecordData : MachineRecordData {
    int shapeId = 0;
    void ToJson(nlohmann::json& out) const override;
    void FromJson(const nlohmann::json& in) override;
};

// Time-limit round.
struct LimitMachineRecordData : MachineRecordData {};

}  // namespace quell
