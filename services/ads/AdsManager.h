#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/singleton/Singleton.h"

namespace quell {

// The ad network's rewarded videos as plain events. The desktop has no ad network: a "video" is
// always loaded, is shown for `videoSeconds` while the loading page covers the board, and grants
// its reward when the setting `rewardGranted` says so; otherwise the player "closed it early".
class AdsManager : public Singleton<AdsManager> {
    friend class Singleton<AdsManager>;

public:
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string AdVersion;

    // The desktop video's answer: true grants the reward, false closes it before the reward.
    bool rewardGranted = true;
    float videoSeconds = 1.0f;

    // The ad network's notices, each heard by the ad manager.
    std::function<void()> OnRewardedAdShowFailed;
    std::function<void()> OnRewardedAdDisplayed;
    std::function<void()> OnRewardedAdCompleted;
    std::function<void()> OnRewardedAdClosed;

    void InitAdUnits(std::string interUnitId, std::string rewardedUnitId, std::string bannerUnitId);
    // Requests a load when none is loaded, then answers false.
    bool IsRewardedAdReady();
    void ShowRewardedAd();
    void LoadRewardedAd();

private:
    AdsManager() = default;

    void RaiseDisplayed();
    void FinishVideo();

    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace quell
