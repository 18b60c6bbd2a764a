/*
 * Reads, checks, replays and extends the record of a normal round, and serves as the base for
 * other modes. Read loads the saved text and rejects bad values or an ended round; ResetToRecord
 * later checks positions against the board and rebuilds it. The virtual hooks let a mode change
 * its record type, allowed values and saved extras without repeating this flow. Record and
 * recorder both hold the round's counters, so the methods here copy between them.
 */
#include "data/records/RecordControllerNormal.h"

#include <set>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/records/GameRecorder.h"
#include "data/storage/StorageManager.h"

namespace quell {

std::unique_ptr<MachineRecordData> RecordControllerNormal::NewRecord() const {
    return std::make_unique<MachineRecordData>();
}

void RecordControllerNormal::Read() {
    std::unique_ptr<MachineRecordData> record;
    const std::string text = StorageManager::Instance().GetRoundStringValue(RecordFileName());
    if (!text.empty()) {
        try {
            const nlohmann::json json = nlohmann::json::parse(text);
            if (!json.is_null()) {
                // NewRecord is virtual, so the JSON fills the mode's own type and RecordAs can
                // find its extra fields later. Empty text and a JSON null both leave no record and
                // log nothing.
                record = NewRecord();
                record->FromJson(json);
            }
        } catch (const std::exception& e) {
            LogReadError(e.what());
            // Parsing may fail halfway, so the partly filled record is dropped.
            record.reset();
        }
    }
    if (record) {
        if (const std::string bad = FindBadValue(*record); !bad.empty()) {
            LogReadError(bad);
            record.reset();
        } else if (const int ended = EndedRounds(); record->roundNumber >= 0 && record->roundNumber < ended) {
            LogReadError(
                fmt::format("is of a round that has ended (round {}, {} ended)", record->roundNumber, ended));
            record.reset();
        }
    }
    // Assigned even when null, so that a record held from before does not survive a failed read;
    // CheckRecord then fills the gap with a fresh one.
    target_ = std::move(record);
    CheckRecord();
}

void RecordControllerNormal::CheckRecord() {
    if (target_) return;
    target_ = NewRecord();
    target_->revivalCount = GetReviveCount();
    target_->showRecord = false;
    recorder.ShowRecordBroken = false;
}

bool RecordControllerNormal::ResetToRecord(int layer) {
    if (!target_ || layer < 1) return false;
    // Only now does the board have its slots: a record that does not fit them starts a new round.
    if (const std::string bad = FindMisplacedDice(*target_); !bad.empty()) {
        LogReadError(bad);
        // The reset must come first, since CheckRecord does nothing while a record is held. The
        // fresh record has no snapshots, so the size test below ends the call with false.
        target_.reset();
        CheckRecord();
    }
    if (target_->roundDatas.size() < static_cast<std::size_t>(layer)) {
        RestoreRoundCounters();
        return false;
    }
    const int score = RebuildBoard(layer, RecordsSeals(), true);
    const MachineRecordData& record = *target_;
    // The recorder's counters must match the rebuilt board, or the next snapshot would mix two
    // states of the round.
    recorder.ShowRecordBroken = record.showRecord;
    recorder.revivalCount = record.revivalCount;
    recorder.easyLevel = record.easyLevel;
    recorder.diceStep = record.diceStep;
    recorder.rotateNum = record.rotateNum;
    recorder.mergeNum = record.mergeNum;
    recorder.ExtraRevivalCount = record.extraRevivalCount;
    recorder.AcquiredExtraRevivalCount = record.acquiredExtraRevivalCount;
    controller.SetCurrentScore(score);
    return true;
}

void RecordControllerNormal::RecordDatas() {
    AppendSnapshot(RecordsSeals(), RecordsRevivalExtras());
}

void RecordControllerNormal::RecordValues() {
    RefreshNewestSnapshot();
}

void RecordControllerNormal::CalculateEasyNumber() {
    CheckRecord();
    const int level = GetEasyLevel();
    // Stored in both places so that a later ResetToRecord brings back the same level.
    target_->easyLevel = level;
    recorder.easyLevel = level;
}

bool RecordControllerNormal::HasShowRecord() const {
    return !target_ || target_->showRecord;
}

std::string RecordControllerNormal::FindBadValue(const MachineRecordData& record) const {
    for (std::size_t i = 0; i < record.roundDatas.size(); ++i) {
        const RoundData& snapshot = record.roundDatas[i];
        for (const DiceData& dice : snapshot.diceDatas) {
            if (!IsDiceValueAllowed(dice.number)) {
                return fmt::format("snapshot {} has a dice of value {} at ({}, {})", i, dice.number, dice.row,
                                   dice.col);
            }
            const int seal = static_cast<int>(dice.sealType);
            // The seal comes from disk as a number and may match no enumerator. The test relies on
            // IceAndChainSeal having the highest value; a seal added above it would be refused
            // here.
            if (seal < 0 || seal > static_cast<int>(SealType::IceAndChainSeal)) {
                return fmt::format("snapshot {} has a dice with seal {} at ({}, {})", i, seal, dice.row,
                                   dice.col);
            }
        }
        for (const std::vector<int>* hand : {&snapshot.currentDices, &snapshot.nextDices}) {
            // A piece is one dice or a pair; a longer one can never be placed and stalls the round.
            if (hand->size() > 2) return fmt::format("snapshot {} has a piece of {} dice", i, hand->size());
            for (int number : *hand) {
                if (!IsDiceValueAllowed(number)) {
                    return fmt::format("snapshot {} has a hand dice of value {}", i, number);
                }
            }
        }
    }
    return {};
}

std::string RecordControllerNormal::FindMisplacedDice(const MachineRecordData& record) const {
    for (std::size_t i = 0; i < record.roundDatas.size(); ++i) {
        // A new set for each snapshot: the same cell may be filled in several snapshots, but only
        // once within one.
        std::set<std::pair<int, int>> taken;
        for (const DiceData& dice : record.roundDatas[i].diceDatas) {
            if (!controller.HasSlot(dice.row, dice.col)) {
                return fmt::format("snapshot {} has a dice at ({}, {}), where the board has no slot", i,
                                   dice.row, dice.col);
            }
            if (!taken.emplace(dice.row, dice.col).second) {
                return fmt::format("snapshot {} has two dice at ({}, {})", i, dice.row, dice.col);
            }
        }
    }
    return {};
}

}  // namespace quell
