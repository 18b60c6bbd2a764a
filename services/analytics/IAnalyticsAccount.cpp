/*
 * Looks both ids up in the history store on each call, so a changed id is seen at once.
 */
#include "services/analytics/IAnalyticsAccount.h"

#include "data/storage/StorageManager.h"

namespace quell {

std::string StoredAnalyticsAccount::UserId() const {
    return StorageManager::Instance().GetHistoryStringValue("user_id", "");
}

std::string StoredAnalyticsAccount::DeviceId() const {
    return StorageManager::Instance().GetHistoryStringValue("device_id", "");
}

}  // namespace quell
