/*
 * Keeps a mode's recent board snapshots in memory, writes them to storage as JSON, and rebuilds
 * the board from them. AppendSnapshot gathers the board, the recorder's hands and counters and the
 * score state into the record and then writes it; RebuildBoard takes snapshots off the end and
 * pushes the chosen one back to the same places. Mode controllers supply the record through
 * CheckRecord and decide when these shared steps run. A separate count of ended rounds, stored in
 * the user data, is stamped into each written record to tie it to its round.
 */
#include "data/records/RecordController.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "data/records/RoundRecordServices.h"
#include "data/storage/StorageManager.h"
#include "data/types/EPropType.h"

namespace quell {

RecordController::RecordController(IRoundBoard& controller, GameRecorder& recorder)
    : controller(controller), recorder(recorder) {}

RecordController::~RecordController() = default;

int RecordController::GetEasyLevel() {
    return RoundRecordServices::difficulty().GetRandomLifetimeId();
}

namespace {

// Shared by the reader and the writer of the count, so both use the same key; a mode with an empty
// Name() gets "round_ended".
std::string EndedRoundsKey(const std::string& recordFileName) {
    return recordFileName + "_ended";
}

}  // namespace

int RecordController::EndedRounds() const {
    return StorageManager::Instance().GetUserIntValue(EndedRoundsKey(RecordFileName()), 0);
}

// A failure is logged and goes no further, so play continues; if building the JSON throws, storage
// is not called and the earlier text stays.
void RecordController::Record() {
    const std::string name = RecordFileName();
    try {
        std::string text;
        if (target_) {
            // Stamped at every write, so the record carries the count that is valid while its
            // round is still running.
            target_->roundNumber = EndedRounds();
            nlohmann::json json;
            target_->ToJson(json);
            text = json.dump();
        }
        StorageManager::Instance().SetRoundStringValue(name, text);
    } catch (const std::exception& e) {
        QLog::Error("Record Error : {0} {1}", name, e.what());
    }
}

bool RecordController::ResetToRecord(int) {
    return true;
}

void RecordController::RecordItemUsed(int propType, int) {
    if (propType == static_cast<int>(EPropType::Undo) || propType == static_cast<int>(EPropType::NextDice))
        return;
    // A kind not seen since the last snapshot starts from 0, so two calls for it leave 2.
    ++propRoundUseDict[propType];
}

void RecordController::ClearRecordDatas() {
    target_.reset();
    propRoundUseDict.clear();
    StorageManager& storage = StorageManager::Instance();
    // The count goes up before the text is emptied. If it was 4, the record carries 4 and the
    // count is now 5, so an old copy of the text no longer matches.
    storage.SetUserIntValue(EndedRoundsKey(RecordFileName()), EndedRounds() + 1);
    storage.SetRoundStringValue(RecordFileName(), "");
}

std::vector<DiceData> RecordController::DicesToPlace(const RoundData& target, const RoundData&,
                                                     bool withSeals) const {
    std::vector<DiceData> dices = target.diceDatas;
    if (!withSeals) {
        for (DiceData& dice : dices) dice.sealType = SealType::None;
    }
    return dices;
}

void RecordController::AppendSnapshot(bool withSeals, bool withRevivalExtras) {
    CheckRecord();
    // The base CheckRecord creates nothing, so a controller without a record of its own stops here
    // and writes nothing.
    if (!target_) return;
    MachineRecordData& record = *target_;
    IRoundAchievements& achievements = RoundRecordServices::achievements();

    RoundData snapshot;
    snapshot.diceDatas = controller.UsedDices();
    if (!withSeals) {
        for (DiceData& dice : snapshot.diceDatas) dice.sealType = SealType::None;
    }
    // Copies: the board may change the hands in place after the snapshot is taken.
    snapshot.currentDices = recorder.randomNumbers;
    snapshot.nextDices = recorder.nextRandomNumbers;
    snapshot.propRoundUseDict = propRoundUseDict;
    snapshot.nearlyMaxCount = achievements.nearlyMaxCount();
    snapshot.score = achievements.currentScore();
    snapshot.nextScore = achievements.nextScore();
    record.roundDatas.push_back(std::move(snapshot));
    // The eleventh snapshot pushes out the oldest, which limits how far back a rebuild can go.
    while (record.roundDatas.size() > MachineRecordData::kMaxRoundDatas) {
        record.roundDatas.erase(record.roundDatas.begin());
    }

    // Every restore reads these back, so every mode keeps them all.
    record.revivalCount = recorder.revivalCount;
    record.easyLevel = recorder.easyLevel;
    record.diceStep = recorder.diceStep;
    record.rotateNum = recorder.rotateNum;
    record.mergeNum = recorder.mergeNum;
    if (withRevivalExtras) {
        record.extraRevivalCount = recorder.ExtraRevivalCount;
        record.acquiredExtraRevivalCount = recorder.AcquiredExtraRevivalCount;
        record.showRecord = recorder.ShowRecordBroken;
    }

    Record();
    // Cleared only after the snapshot has taken its copy, so each booster use is counted in one
    // snapshot.
    propRoundUseDict.clear();
}

// Changes the record in memory without writing it, and leaves the recorder's revivals and step
// counters alone.
int RecordController::RebuildBoard(int layer, bool withSeals, bool refreshReward) {
    std::vector<RoundData>& snapshots = target_->roundDatas;
    controller.DeleteHandDices();
    controller.DeleteNextHandDices();
    controller.ClearAll();

    // A copy, because the loop below moves this snapshot out of the list.
    const RoundData newest = snapshots.back();
    int keptNearlyMaxCount = 0;
    int keptNextScore = 0;
    RoundData chosen;
    // With snapshots A, B, C and layer 2, C and then B are removed, B is laid back and A stays. If
    // C had a goal of 200 and B one of 100, the kept goal is 200, while the score comes from B.
    for (int i = 0; i < layer; ++i) {
        chosen = std::move(snapshots.back());
        snapshots.pop_back();
        keptNearlyMaxCount =
            i == 0 ? chosen.nearlyMaxCount : std::max(keptNearlyMaxCount, chosen.nearlyMaxCount);
        keptNextScore = i == 0 ? chosen.nextScore : std::max(keptNextScore, chosen.nextScore);
    }

    controller.PlaceDices(DicesToPlace(chosen, newest, withSeals));
    recorder.randomNumbers = chosen.currentDices;
    recorder.nextRandomNumbers = chosen.nextDices;

    IRoundAchievements& achievements = RoundRecordServices::achievements();
    achievements.SetCurrentScore(chosen.score);
    achievements.SetNearlyMaxCount(keptNearlyMaxCount);
    // An undone move may have raised the goal; the goal stays raised.
    achievements.SetNextScore(std::max(keptNextScore, achievements.GetMinNextScore()));
    // Has to follow SetCurrentScore, since the reward band is computed from the current score.
    if (refreshReward) achievements.RefreshRewardScore();
    return chosen.score;
}

void RecordController::RefreshNewestSnapshot() {
    if (!target_ || target_->roundDatas.empty()) return;
    for (DiceData& dice : target_->roundDatas.back().diceDatas) {
        // Dice are matched by recorded cell: one whose cell is now empty keeps its old values, and
        // the list neither grows nor shrinks. Seals stay as recorded.
        if (const std::optional<DiceData> now = controller.DiceAt(dice.row, dice.col)) {
            dice.row = now->row;
            dice.col = now->col;
            dice.number = now->number;
            dice.frozen = now->frozen;
        }
    }
    Record();
}

// Needs a record to be set; the revival counters are not among those restored.
void RecordController::RestoreRoundCounters() {
    recorder.easyLevel = target_->easyLevel;
    recorder.diceStep = target_->diceStep;
    recorder.rotateNum = target_->rotateNum;
    recorder.mergeNum = target_->mergeNum;
}

void RecordController::LogReadError(const std::string& why) const {
    QLog::Error("Read Error : {0} {1}", RecordFileName(), why);
}

}  // namespace quell
