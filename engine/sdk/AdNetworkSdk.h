#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the ad network reports about rewarded videos. Every callback runs on the main thread.
struct RewardedAdCallbacks {
    std::function<void()> loaded;
    std::function<void()> loadFailed;
    std::function<void()> displayFailed;
    std::function<void()> displayed;
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> rewardReceived;
};

// The phone ad network, as far as rewarded videos go.
class IAdNetworkSdk {
public:
    virtual ~IAdNetworkSdk() = default;

    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual void SetRewardedCallbacks(RewardedAdCallbacks callbacks) = 0;
    virtual void LoadRewardedAd(std::string_view unitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view unitId) = 0;
    virtual void ShowRewardedAd(std::string_view unitId) = 0;
    virtual std::string Version() const = 0;
};

// Runs `call` after `seconds` of real time, on the main thread.
using DelayedCall = std::function<void(double seconds, std::function<void()> call)>;

}  // namespace engine
