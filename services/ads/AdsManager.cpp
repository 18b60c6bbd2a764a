#include "services/ads/AdsManager.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

void Raise(const std::function<void()>& event) {
    if (event) event();
}

}  // namespace

void AdsManager::InitAdUnits(std::string interUnitId, std::string rewardedUnitId, std::string bannerUnitId) {
    interstitialAdUnitId = std::move(interUnitId);
    rewardedAdUnitId = std::move(rewardedUnitId);
    bannerAdUnitId = std::move(bannerUnitId);
    AdVersion = "desktop";
    loaded_ = false;
    LoadRewardedAd();
}

bool AdsManager::IsRewardedAdReady() {
    if (loaded_) return true;
    LoadRewardedAd();
    return false;
}

void AdsManager::ShowRewardedAd() {
    if (loaded_ && !showing_) {
        QLog::Error("ShowRv");
        loaded_ = false;
        showing_ = true;
        RaiseDisplayed();
        AsyncProcessorManager::AddTimeProcessor(
            videoSeconds, [this] { FinishVideo(); }, {}, true);
    }
    AsyncProcessorManager::AddTimeProcessor(
        1.0f, [this] { LoadRewardedAd(); }, {}, true);
}

void AdsManager::LoadRewardedAd() {
    if (rewardedAdUnitId.empty()) return;
    loaded_ = true;
}

void AdsManager::RaiseDisplayed() {
    DotManager::Dot(DotDefine::RewardVideoPlayed);
    Raise(OnRewardedAdDisplayed);
}

void AdsManager::FinishVideo() {
    showing_ = false;
    if (rewardGranted) Raise(OnRewardedAdCompleted);
    Raise(OnRewardedAdClosed);
    LoadRewardedAd();
}

}  // namespace quell
