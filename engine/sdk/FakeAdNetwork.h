#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AdNetworkSdk.h"

namespace engine {

// A scriptable ad network for tests: records every call; a video is ready while `ready` is set,
// and the test raises the callbacks itself.
class FakeAdNetwork final : public IAdNetworkSdk {
public:
    bool ready = false;
    std::string version = "fake-ads-1";

    std::vector<std::string> sdkKeys;
    std::vector<std::string> loads;  // unit ids, in call order
    std::vector<std::string> shows;
    RewardedAdCallbacks callbacks;

    void Initialize(std::string_view sdkKey) override { sdkKeys.emplace_back(sdkKey); }
    void SetRewardedCallbacks(RewardedAdCallbacks given) override { callbacks = std::move(given); }
    void LoadRewardedAd(std::string_view unitId) override { loads.emplace_back(unitId); }
    bool IsRewardedAdReady(std::string_view) override { return ready; }
    void ShowRewardedAd(std::string_view unitId) override {
        shows.emplace_back(unitId);
        ready = false;
    }
    std::string Version() const override { return version; }

    // Raise one callback as the network would; nothing when none is set.
    static void Raise(std::function<void()> callback) {
        if (callback) callback();
    }
};

}  // namespace engine
