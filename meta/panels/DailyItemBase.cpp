/*
 * Keeps a copy of one daily challenge and starts it on request; before Init, Enter does nothing.
 */
#include "meta/panels/DailyItemBase.h"

#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

void DailyItemBase::Init(const DailyData& data) {
    dailyData = data;
    success = data.success;
}

void DailyItemBase::Enter() {
    if (dailyData) DailyChallengeManager::Instance().PlayGame(*dailyData);
}

}  // namespace quell
