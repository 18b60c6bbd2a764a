#include "services/platform/BasePlatform.h"

#include "core/log/QLog.h"

namespace quell {

BasePlatform& BasePlatform::Instance() {
    static BasePlatform platform;
    // Once for the run, not at every call.
    [[maybe_unused]] static const bool initialised = (platform.Init(), true);
    return platform;
}

void BasePlatform::SendMail(std::string_view, std::string_view, std::string_view) {
    QLog::Log("BasePlatform SendMail...");
}

void BasePlatform::Share(std::string_view, std::string_view, std::string_view) {
    QLog::Log("BasePlatform Share...");
}

void BasePlatform::RateUs(std::string_view storeUrl) {
    QLog::Log("BasePlatform RateUs...");
    // No browser is opened from a desktop stand-in; the address is only kept.
    lastRateUrl_ = std::string(storeUrl);
}

void BasePlatform::AddNoti(const TableNotification& row, DateTime fireTime) {
    QLog::Log("BasePlatform AddNoti...");
    scheduled_.push_back({row.id, row.title, row.content, fireTime});
}

void BasePlatform::RemoveNoti() {
    QLog::Log("BasePlatform RemoveNoti...");
    scheduled_.clear();
}

void BasePlatform::CheckClickNoti() {
    QLog::Log("BasePlatform CheckClickNoti...");
}

}  // namespace quell
