#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/sdk/RemoteConfigSdk.h"

namespace engine {

// The desktop's remote configuration: a JSON object in a local file (usually
// "<data-dir>/remote_config.json"), read at every fetch. Its booleans, numbers and texts are the
// values; other members are skipped with a warning. No file means no values; a file that cannot
// be read or is not an object fails the fetch and keeps the values fetched before.
class DesktopRemoteConfig final : public IRemoteConfigSdk {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit DesktopRemoteConfig(std::filesystem::path file);

    void Fetch(double cacheExpirationSeconds, std::function<void(bool succeeded)> done) override;
    bool Activate() override;
    std::optional<RemoteConfigValue> GetValue(std::string_view key) const override;

private:
    std::filesystem::path file_;
    std::map<std::string, RemoteConfigValue, std::less<>> fetched_;
    std::map<std::string, RemoteConfigValue, std::less<>> active_;
    bool fetchedNew_ = false;
};

}  // namespace engine
