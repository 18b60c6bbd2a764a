#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/PlatformSdks.h"

namespace engine {

// Notifications as JSON lines in "<folder>/notifications.jsonl", one per scheduled notification;
// cancelling removes the file. A desktop game is never opened from a notification.
class DesktopNotifications final : public INotificationSdk {
public:
    static constexpr std::string_view kFileName = "notifications.jsonl";

    explicit DesktopNotifications(const std::filesystem::path& folder);

    const std::filesystem::path& file() const { return file_; }

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<std::string> OpenedFromNotification() override { return std::nullopt; }

private:
    std::filesystem::path file_;
};

// Opens addresses with the desktop's handler ("xdg-open"), started directly (no shell) with the
// address as its one argument, and only while the game has a window; without one it only logs.
// It does not judge the address: the caller checks it first.
class DesktopAddressOpener final : public IAddressOpener {
public:
    bool Open(std::string_view address) override;
};

// The desktop cannot vibrate: each call is logged.
class DesktopVibration final : public IVibrationSdk {
public:
    void Vibrate() override;
};

}  // namespace engine
