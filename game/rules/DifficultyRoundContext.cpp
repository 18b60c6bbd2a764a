/*
 * Answers the difficulty rules' questions about the current round by asking the game's singletons
 * at the moment of the call. Nothing is cached here, so an answer follows a change of controller
 * or player data at once. The round values come from PlayLogic and its controller, the player
 * values from UserDataManager, and the play count and history from StorageManager.
 */
#include "game/rules/DifficultyRoundContext.h"

#include <string_view>

#include "data/records/GameRecorder.h"
#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"

namespace quell {
namespace {

// The analytics count of main-game rounds, written through to its save file on every change.
constexpr std::string_view kTotalMainPlayCount = "total_main_play_count";

}  // namespace

GameType DifficultyRoundContext::CurrentGameType() const {
    return PlayLogic::Instance().CurrentType();
}

int DifficultyRoundContext::DiceStep() const {
    // A missing controller or recorder reads as step 0, the same as a recorder whose diceStep is
    // 0.
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    const GameRecorder* recorder = controller ? controller->Recorder() : nullptr;
    return recorder ? recorder->diceStep : 0;
}

// Null while there is no controller, so callers have to test the result.
CombineLogic* DifficultyRoundContext::MatchLogic() const {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    return controller ? controller->MatchLogic() : nullptr;
}

int DifficultyRoundContext::TotalMainPlayCount() const {
    return StorageManager::Instance().GetDotIntValue(kTotalMainPlayCount, 0);
}

int DifficultyRoundContext::GroupId() const {
    return UserDataManager::Instance().groupId;
}

int DifficultyRoundContext::TypeId() const {
    return UserDataManager::Instance().typeId;
}

DiffHistory DifficultyRoundContext::LoadDiffHistory() {
    return StorageManager::Instance().GetDiffHistory();
}

void DifficultyRoundContext::SaveDiffHistory(const DiffHistory& history) {
    StorageManager::Instance().SaveDiffHistory(history);
}

}  // namespace quell
