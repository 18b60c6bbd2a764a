#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/RemoteConfigSdk.h"

namespace engine {

// A scriptable remote configuration for tests: a fetch is answered only when the test calls
// AnswerFetch (from any thread it likes); `values` become active at Activate.
class FakeRemoteConfig final : public IRemoteConfigSdk {
public:
    std::map<std::string, RemoteConfigValue, std::less<>> values;
    std::vector<double> fetches;  // the cache expirations asked for
    int activations = 0;

    bool AnswerFetch(bool succeeded) {
        std::function<void(bool)> done;
        {
            std::lock_guard guard(lock_);
            done = std::exchange(pending_, nullptr);
        }
        if (!done) return false;
        done(succeeded);
        return true;
    }

    void Fetch(double cacheExpirationSeconds, std::function<void(bool)> done) override {
        std::lock_guard guard(lock_);
        fetches.push_back(cacheExpirationSeconds);
        pending_ = std::move(done);
    }
    bool Activate() override {
        ++activations;
        active_ = values;
        return true;
    }
    std::optional<RemoteConfigValue> GetValue(std::string_view key) const override {
        auto it = active_.find(key);
        if (it == active_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::mutex lock_;
    std::function<void(bool)> pending_;
    std::map<std::string, RemoteConfigValue, std::less<>> active_;
};

}  // namespace engine
