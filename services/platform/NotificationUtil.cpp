#include "services/platform/NotificationUtil.h"

#include <string>

#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "data/tables/TableDataManager.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"

namespace quell {

namespace {

void AddRandomNotification(BasePlatform& platform, int rowCount, DateTime fireTime) {
    const std::string id = std::to_string(SharedRandom::Get().Range(1, rowCount + 1));
    TableRow<TableNotification> row = TableDataManager::GetById_S<TableNotification>(id);
    if (!row) return;
    platform.AddNoti(*row, fireTime);
}

}  // namespace

void NotificationUtil::ScheduleAll() {
    const int rowCount = static_cast<int>(TableDataManager::GetCount<TableNotification>());
    if (rowCount == 0) {
        QLog::Error("No notification texts: nothing scheduled");
        return;
    }
    BasePlatform& platform = BasePlatform::Instance();
    const DateTime now = DateTime::Now();
    const DotManager& dots = DotManager::Instance();
    int firstWeekDays = 0;
    if (dots.IsDay7NewUser()) {
        firstWeekDays = static_cast<int>((dots.FirstOpenTime().AddDays(7) - now).Days());
        if (firstWeekDays < 0) firstWeekDays = 0;
        for (int k = 1; k <= firstWeekDays; ++k) AddRandomNotification(platform, rowCount, now.AddDays(k));
    }
    for (int days : notiDays) AddRandomNotification(platform, rowCount, now.AddDays(firstWeekDays + days));
}

void NotificationUtil::UnScheduleAll() {
    BasePlatform::Instance().RemoveNoti();
}

void NotificationUtil::CheckStartByNotification() {
    BasePlatform::Instance().CheckClickNoti();
}

}  // namespace quell
