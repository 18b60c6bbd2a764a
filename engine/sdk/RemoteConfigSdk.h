#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A remotely configured value as the service hands it over.
using RemoteConfigValue = std::variant<bool, std::int64_t, double, std::string>;

// The remote-configuration service: fetched values wait until activated.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    // `done` runs once, on any thread, with whether the fetch succeeded.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(bool succeeded)> done) = 0;
    // Makes the fetched values the active ones; whether any were new.
    virtual bool Activate() = 0;
    // The active value of the key, if the service has one.
    virtual std::optional<RemoteConfigValue> GetValue(std::string_view key) const = 0;
};

}  // namespace engine
