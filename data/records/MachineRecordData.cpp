/*
 * Turns the round records of the modes into JSON and back. The base functions handle the snapshots
 * and counters shared by every mode, and each override calls its base first and then handles its
 * own members. The calls are virtual, so code holding a plain MachineRecordData still writes and
 * reads the extra members of the mode. No type tag is written, so whoever reads a text must
 * already have created the record of the right mode.
 */
#include "data/records/MachineRecordData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

// Replaces whatever `out` held; an override that added its members before this call would lose
// them. The key strings are the stored format, so a renamed key makes records already saved read
// as if the member were absent.
void MachineRecordData::ToJson(nlohmann::json& out) const {
    out = nlohmann::json{{"roundDatas", roundDatas},
                         {"revivalCount", revivalCount},
                         {"extraRevivalCount", extraRevivalCount},
                         {"acquiredExtraRevivalCount", acquiredExtraRevivalCount},
                         {"easyLevel", easyLevel},
                         {"diceStep", diceStep},
                         {"rotateNum", rotateNum},
                         {"mergeNum", mergeNum},
                         {"showRecord", showRecord},
                         {"roundNumber", roundNumber}};
}

// Members go straight into the record one after another, so a throw at easyLevel leaves the
// snapshots and revivals already overwritten.
void MachineRecordData::FromJson(const nlohmann::json& in) {
    ReadField(in, "roundDatas", roundDatas);
    ReadField(in, "revivalCount", revivalCount);
    ReadField(in, "extraRevivalCount", extraRevivalCount);
    ReadField(in, "acquiredExtraRevivalCount", acquiredExtraRevivalCount);
    ReadField(in, "easyLevel", easyLevel);
    ReadField(in, "diceStep", diceStep);
    ReadField(in, "rotateNum", rotateNum);
    ReadField(in, "mergeNum", mergeNum);
    ReadField(in, "showRecord", showRecord);
    // Absent in a fresh record, this stays -1, which lies outside the ended-round counts that
    // start at 0.
    ReadField(in, "roundNumber", roundNumber);
}

void ChainMachineRecordData::ToJson(nlohmann::json& out) const {
    // The qualified name calls the base version directly; an unqualified call would dispatch back
    // here and recurse without end.
    MachineRecordData::ToJson(out);
    out["TargetNum"] = TargetNum;
    out["CollectedNum"] = CollectedNum;
}

void ChainMachineRecordData::FromJson(const nlohmann::json& in) {
    MachineRecordData::FromJson(in);
    ReadField(in, "TargetNum", TargetNum);
    ReadField(in, "CollectedNum", CollectedNum);
}

void CollectMachineRecordData::ToJson(nlohmann::json& out) const {
    MachineRecordData::ToJson(out);
    out["TargetNum"] = TargetNum;
    out["CollectedNum"] = CollectedNum;
}

void CollectMachineRecordData::FromJson(const nlohmann::json& in) {
    MachineRecordData::FromJson(in);
    ReadField(in, "TargetNum", TargetNum);
    ReadField(in, "CollectedNum", CollectedNum);
}

void CrowdedMachineRecordData::ToJson(nlohmann::json& out) const {
    MachineRecordData::ToJson(out);
    out["shapeId"] = shapeId;
}

void CrowdedMachineRecordData::FromJson(const nlohmann::json& in) {
    MachineRecordData::FromJson(in);
    ReadField(in, "shapeId", shapeId);
}

void ShapeMachineRecordData::ToJson(nlohmann::json& out) const {
    MachineRecordData::ToJson(out);
    out["shapeId"] = shapeId;
}

void ShapeMachineRecordData::FromJson(const nlohmann::json& in) {
    MachineRecordData::FromJson(in);
    ReadField(in, "shapeId", shapeId);
}

}  // namespace quell
