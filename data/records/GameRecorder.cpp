/*
 * Holds the round's running counters and hands the record keeping to the one record controller
 * chosen for the board's mode. That controller is created once, from the game type at
 * construction, and gets a reference back to this recorder, so that snapshots can copy the hands
 * and counters from here and a rebuild can put the hands back. Without a controller the forwards
 * do nothing and answer with an empty string, false or 0.
 */
#include "data/records/GameRecorder.h"

#include "data/records/RecordControllerChain.h"
#include "data/records/RecordControllerCollect.h"
#include "data/records/RecordControllerCrowded.h"
#include "data/records/RecordControllerLimitGame.h"
#include "data/records/RecordControllerNormal.h"
#include "data/records/RecordControllerShape.h"

namespace quell {

// A mode without a case of its own gets null, and its recorder then runs on counters alone.
std::unique_ptr<RecordController> CreateRecordController(GameType type, IRoundBoard& board,
                                                         GameRecorder& recorder) {
    switch (type) {
        case GameType::MainGame:
            return std::make_unique<RecordControllerNormal>(board, recorder);
        case GameType::Mini_TimeLimit:
            return std::make_unique<RecordControllerLimitGame>(board, recorder);
        case GameType::Mini_Crowded:
            return std::make_unique<RecordControllerCrowded>(board, recorder);
        case GameType::Mini_Shape:
            return std::make_unique<RecordControllerShape>(board, recorder);
        case GameType::Mini_Collect:
            return std::make_unique<RecordControllerCollect>(board, recorder);
        case GameType::Mini_OverMax:
            return std::make_unique<RecordControllerOverMax>(board, recorder);
        case GameType::Mini_Chain:
            return std::make_unique<RecordControllerChain>(board, recorder);
        default:
            return nullptr;
    }
}

// The controller receives this recorder while it is still being built: the public counters already
// hold their defaults, but recordController_ is not set yet, so a controller's constructor must
// not call back into the forwards.
GameRecorder::GameRecorder(IRoundBoard& gameController)
    : gameController(gameController),
      recordController_(CreateRecordController(gameController.gameType(), gameController, *this)) {
    revivalCount = GetReviveCount();
}

GameRecorder::~GameRecorder() = default;

std::string GameRecorder::RecordFileName() const {
    return recordController_ ? recordController_->RecordFileName() : std::string();
}

void GameRecorder::Read() {
    if (recordController_) recordController_->Read();
}

void GameRecorder::RecordValues() {
    if (recordController_) recordController_->RecordValues();
}

void GameRecorder::CalculateEasyNumber() {
    if (recordController_) recordController_->CalculateEasyNumber();
}

void GameRecorder::RecordDatas() {
    if (recordController_) recordController_->RecordDatas();
}

void GameRecorder::ClearRecordDatas() {
    if (recordController_) recordController_->ClearRecordDatas();
}

void GameRecorder::RecordItemUsed(int propType, int useCount) {
    if (recordController_) recordController_->RecordItemUsed(propType, useCount);
}

void GameRecorder::Record() {
    isResetRound = false;
    if (recordController_) recordController_->Record();
}

bool GameRecorder::ResetToRecord(int layer) {
    // Set before the controller runs, so code called during the rebuild already sees
    // IsResetRound() as true; Record() clears it again.
    isResetRound = true;
    return recordController_ && recordController_->ResetToRecord(layer);
}

int GameRecorder::GetReviveCount() const {
    return recordController_ ? recordController_->GetReviveCount() : 0;
}

void GameRecorder::ResetReviveCount() {
    // Without a controller the counters keep their values instead of being zeroed.
    if (!recordController_) return;
    revivalCount = GetReviveCount();
    ExtraRevivalCount = 0;
    AcquiredExtraRevivalCount = false;
    RecordBroke = false;
    ShowRecordBroken = recordController_->HasShowRecord();
}

void GameRecorder::UseReviveCount() {
    // With one extra and two normal revivals, the first call leaves 0 and 2, the second 0 and 1.
    if (ExtraRevivalCount > 0) {
        --ExtraRevivalCount;
    } else {
        --revivalCount;
    }
}

}  // namespace quell
