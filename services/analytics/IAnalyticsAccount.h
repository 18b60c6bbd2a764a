#pragma once

#include <string>

namespace quell {

// The player's ids the analytics services are told: the server's account id (login manager) and
// the device id (network manager).
class IAnalyticsAccount {
public:
    virtual ~IAnalyticsAccount() = default;
    virtual std::string UserId() const = 0;
    virtual std::string DeviceId() const = 0;
};

// Reads both ids where the login and network managers keep them, the history store ("user_id",
// "device_id"), until the game sets its own.
class StoredAnalyticsAccount final : public IAnalyticsAccount {
public:
    std::string UserId() const override;
    std::string DeviceId() const override;
};

}  // namespace quell
