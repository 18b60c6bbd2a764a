#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The phone's local notifications.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t fireTimeMillis = 0;  // Unix milliseconds
    std::string intentData;           // handed back when the player opens the game from it
    bool autoCancel = true;
};

class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;

    // Registering a channel again changes nothing.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // The intent data of the notification that opened the game, if one did.
    virtual std::optional<std::string> OpenedFromNotification() = 0;
};

// Hands an address (web page, store page, mail draft) to the system to open.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;

    // False when nothing was opened.
    virtual bool Open(std::string_view address) = 0;
};

class IVibrationSdk {
public:
    virtual ~IVibrationSdk() = default;

    virtual void Vibrate() = 0;
};

}  // namespace engine
