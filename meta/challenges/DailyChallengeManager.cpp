#include "meta/challenges/DailyChallengeManager.h"

#include "core/log/QLog.h"

namespace quell {

std::optional<DailyData> DailyChallengeManager::GetDailyData(int) const {
    return std::nullopt;
}

void DailyChallengeManager::RefreshAll() {
    QLog::Log("DailyChallengeManager: no daily challenges in this build");
}

}  // namespace quell
