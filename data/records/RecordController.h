#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/IRoundBoard.h"
#include "data/records/MachineRecordData.h"

namespace quell {

class GameRecorder;

// Keeps one mode's round record: the last board snapshots and the round's counters, written as
// JSON under "round" + Name() in "file_round.es3" after each change. The base behaviour keeps no
// snapshots; the modes' controllers derive from it. Main thread only.
class RecordController {
public:
    RecordController(IRoundBoard& controller, GameRecorder& recorder);
    virtual ~RecordController();
    RecordController(const RecordController&) = delete;
    RecordController& operator=(const RecordController&) = delete;

    virtual std::string Name() const { return {}; }
    // The round record, or none.
    MachineRecordData* Target() const { return target_.get(); }
    void SetTarget(std::unique_ptr<MachineRecordData> record) { target_ = std::move(record); }

    virtual void Read() {}
    virtual int GetEasyLevel();
    // Writes the record (empty text without one).
    virtual void Record();
    // Puts the board back as it was `layer` snapshots ago: 1 resumes, 2 undoes one move.
    virtual bool ResetToRecord(int layer);
    // Counts a booster use into the next snapshot; undo and next dice are not counted.
    virtual void RecordItemUsed(int propType, int useCount);
    // Appends a snapshot of the board as it is now and writes the record.
    virtual void RecordDatas() {}
    // Brings the newest snapshot's dice up to date with the board and writes the record.
    virtual void RecordValues() {}
    // The round is over: the record is forgotten and its stored text emptied.
    virtual void ClearRecordDatas();
    virtual int GetReviveCount() const { return 0; }
    virtual void CalculateEasyNumber() {}
    virtual bool HasShowRecord() const { return true; }

    std::string RecordFileName() const { return "round" + Name(); }
    // Rounds of this mode that have ended, kept in the user data beside the round file, so that a
    // round file brought back from its backup cannot resume a round that is over.
    int EndedRounds() const;
    // Booster uses since the last snapshot, by kind.
    const std::map<int, int>& PropRoundUseDict() const { return propRoundUseDict; }

protected:
    // Creates a missing record with the mode's starting values.
    virtual void CheckRecord() {}
    // The dice to lay back when rebuilding `target`; `newest` is the snapshot removed first.
    virtual std::vector<DiceData> DicesToPlace(const RoundData& target, const RoundData& newest,
                                               bool withSeals) const;

    // The parts every mode shares. A snapshot with or without the dice's seals and with or
    // without the extra-revival counters and the new-best flag.
    void AppendSnapshot(bool withSeals, bool withRevivalExtras);
    // Clears the board and lays back the snapshot `layer` places from the newest, removing it and
    // those after it; restores the hands and the score state. Returns that snapshot's score.
    // The record must hold at least `layer` (>= 1) snapshots.
    int RebuildBoard(int layer, bool withSeals, bool refreshReward);
    void RefreshNewestSnapshot();
    // Counters the recorder takes from the record when there is nothing to rebuild.
    void RestoreRoundCounters();
    void LogReadError(const std::string& why) const;

    IRoundBoard& controller;
    GameRecorder& recorder;
    std::unique_ptr<MachineRecordData> target_;
    std::map<int, int> propRoundUseDict;
};

}  // namespace quell
