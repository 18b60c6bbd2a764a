#include "game/rules/DifficultyRoundContext.h"

#include <string_view>

#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"

namespace quell {
namespace {

// The analytics count of main-game rounds, written through to its save file on every change.
constexpr std::string_view kTotalMainPlayCount = "total_main_play_count";

}  // namespace

// TEMP until the play manager is defined: no running round.
GameType DifficultyRoundContext::CurrentGameType() const {
    return GameType::None;
}
int DifficultyRoundContext::DiceStep() const {
    return 0;
}
CombineLogic* DifficultyRoundContext::MatchLogic() const {
    return nullptr;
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
