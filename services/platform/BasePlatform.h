#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"
#include "data/tables/TableNotification.h"

namespace quell {

// The bridge to the operating system's share sheet, mail, store page and local notifications. On
// the desktop there is no such host: every call is logged, and the notifications are recorded so
// the scheduling can be checked, never shown.
class BasePlatform {
public:
    struct ScheduledNotification {
        std::string id;
        std::string title;
        std::string content;
        DateTime fireTime;
    };

    virtual ~BasePlatform() = default;

    static BasePlatform& Instance();

    virtual void Init() {}
    virtual void SendMail(std::string_view email, std::string_view subject, std::string_view body);
    virtual void Share(std::string_view url, std::string_view title, std::string_view encodedData);
    virtual void RateUs(std::string_view storeUrl);
    virtual void AddNoti(const TableNotification& row, DateTime fireTime);
    // Cancels every scheduled notification.
    virtual void RemoveNoti();
    // Whether the game was opened from a notification; never on the desktop.
    virtual void CheckClickNoti();
    virtual bool IsNotchScreen() const { return false; }
    virtual int GetBottomNaviHeight() const { return 0; }

    // What is scheduled now, in scheduling order.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    // The last store page asked for, for the rate page's check.
    const std::string& lastRateUrl() const { return lastRateUrl_; }

private:
    std::vector<ScheduledNotification> scheduled_;
    std::string lastRateUrl_;
};

}  // namespace quell
