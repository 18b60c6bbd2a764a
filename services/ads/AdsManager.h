#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singleton/Singleton.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/DesktopAdNetwork.h"

namespace quell {

// The ad network's rewarded videos as four plain events. It owns the unit ids, keeps a video
// loading, and reloads after a show (1 s) and after a failed load (3 s, without end). Until a
// network is set it runs on the desktop network that grants every video.
class AdsManager : public Singleton<AdsManager> {
    friend class Singleton<AdsManager>;

public:
    static constexpr double kReloadAfterShowSeconds = 1.0;
    static constexpr double kReloadAfterFailureSeconds = 3.0;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string AdVersion;

    // The ad network's notices, each heard by the ad manager.
    std::function<void()> OnRewardedAdShowFailed;
    std::function<void()> OnRewardedAdDisplayed;
    std::function<void()> OnRewardedAdCompleted;
    std::function<void()> OnRewardedAdClosed;

    // Takes the network and starts it with the build's SDK key; null goes back to the default.
    void SetNetwork(std::unique_ptr<engine::IAdNetworkSdk> network);
    // The desktop network answering every video as `answer` says.
    void UseDesktopNetwork(engine::DesktopAdAnswer answer, double videoSeconds = 1.0);
    engine::IAdNetworkSdk& network();

    void InitAdUnits(std::string interUnitId, std::string rewardedUnitId, std::string bannerUnitId);
    // Requests a load when none is loaded, then answers false.
    bool IsRewardedAdReady();
    void ShowRewardedAd();
    void LoadRewardedAd();

private:
    AdsManager() = default;

    void WireCallbacks();
    void LoadLater(double seconds);

    std::unique_ptr<engine::IAdNetworkSdk> network_;
    bool unitsSet_ = false;
};

// Delays on the framework's timers in game time, for the desktop network: with a fixed frame
// step a run then plays the same whatever the machine's speed.
engine::DelayedCall FrameworkDelay();

}  // namespace quell
