/*
 * Serves settings from a local JSON file in two stages. Fetch parses the file into fetched_, and
 * Activate copies that into active_, the map GetValue reads, so new values stay unseen until
 * Activate follows a successful fetch. The done callback runs before Fetch returns.
 */
#include "engine/sdk/DesktopRemoteConfig.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/object/Log.h"

namespace engine {

DesktopRemoteConfig::DesktopRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

void DesktopRemoteConfig::Fetch(double, std::function<void(bool)> done) {
    auto finish = [&done](bool succeeded) {
        if (done) done(succeeded);
    };
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        // A missing file counts as a successful fetch of an empty set, so the next Activate clears
        // the values in use.
        fetched_.clear();
        fetchedNew_ = true;
        finish(true);
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // With exceptions turned off, malformed or empty text gives a discarded value, which the
    // object test below turns into a failed fetch.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!in.good() && !in.eof()) json = nlohmann::json::value_t::discarded;
    if (!json.is_object()) {
        Log::Warning("remote config: {} is not a JSON object; keeping the earlier values", file_.string());
        finish(false);
        return;
    }
    // Collected apart and moved in whole, so a key that has left the file does not survive from an
    // earlier fetch.
    std::map<std::string, RemoteConfigValue, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            // The spelling of a number picks its type: 3 is held as a 64-bit integer, 3.0 as a
            // double.
            values[key] = value.get<double>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            Log::Warning("remote config: '{}' is neither a boolean, a number nor a text; skipped", key);
        }
    }
    fetched_ = std::move(values);
    fetchedNew_ = true;
    finish(true);
}

bool DesktopRemoteConfig::Activate() {
    if (!fetchedNew_) return false;
    fetchedNew_ = false;
    // Compared before the copy, so activating a fetch that brought the same values returns false.
    const bool changed = fetched_ != active_;
    active_ = fetched_;
    return changed;
}

std::optional<RemoteConfigValue> DesktopRemoteConfig::GetValue(std::string_view key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
