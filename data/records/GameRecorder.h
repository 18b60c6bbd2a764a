#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/IRoundBoard.h"
#include "data/records/RecordController.h"

namespace quell {

// One per game controller: the round's running counters, and the mode's round record behind
// them (none for the modes that keep none). Main thread only.
class GameRecorder {
public:
    // The record controller of the board's mode; the board owns the recorder and outlives it.
    explicit GameRecorder(IRoundBoard& gameController);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    IRoundBoard& gameController;
    std::vector<int> randomNumbers;      // the hand
    std::vector<int> nextRandomNumbers;  // the next hand
    int revivalCount = 0;
    int easyLevel = 0;
    int diceStep = 0;
    int rotateNum = 0;
    int mergeNum = 0;
    int ExtraRevivalCount = 0;  // spent before the normal revivals
    bool AcquiredExtraRevivalCount = false;
    bool RecordBroke = false;       // the round's score passed the player's best
    bool ShowRecordBroken = false;  // the new-best notice was shown in this round

    // The round was last rebuilt from its record.
    bool IsResetRound() const { return isResetRound; }
    RecordController* recordController() const { return recordController_.get(); }
    std::string RecordFileName() const;

    // Forwarded to the record controller; nothing without one.
    void Read();
    void RecordValues();
    void CalculateEasyNumber();
    void RecordDatas();
    void ClearRecordDatas();
    void RecordItemUsed(int propType, int useCount);
    void Record();
    // False without a record controller.
    bool ResetToRecord(int layer);
    int GetReviveCount() const;

    template <class T>
    T* GetRecordController() const {
        return dynamic_cast<T*>(recordController_.get());
    }

    // A restarted round starts with the mode's revivals and no new best.
    void ResetReviveCount();
    // Extra revivals are spent first.
    void UseReviveCount();

private:
    std::unique_ptr<RecordController> recordController_;
    bool isResetRound = false;
};

// The record controller of a mode, or none (the rabbit mode and none keep no record).
std::unique_ptr<RecordController> CreateRecordController(GameType type, IRoundBoard& board,
                                                         GameRecorder& recorder);

}  // namespace quell
