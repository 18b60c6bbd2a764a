/*
 * Sits between the ad network and the game: it turns the network's callbacks into replaceable
 * events and keeps requesting the next rewarded video. InitAdUnits stores the unit ids, wires the
 * callbacks and starts the first load. After that each failed load, failed display, show or close
 * leads to another load. Every use of the network goes through network(), which creates the
 * default one on demand.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

#ifndef QUELL_AD_SDK_KEY
// Used only when the build does not define the key itself.
#define QUELL_AD_SDK_KEY ""
#endif

namespace quell {

namespace {

void Raise(const std::function<void()>& event) {
    // A copy: a listener may be replaced while it runs.
    if (auto copy = event) copy();
}

}  // namespace

engine::DelayedCall FrameworkDelay() {
    return [](double seconds, std::function<void()> call) {
        AsyncProcessorManager::AddTimeProcessor(seconds, std::move(call));
    };
}

void AdsManager::SetNetwork(std::unique_ptr<engine::IAdNetworkSdk> network) {
    network_ = std::move(network);
    if (!network_)
        network_ =
            std::make_unique<engine::DesktopAdNetwork>(engine::DesktopAdAnswer::Grant, FrameworkDelay());
    // network_ is already set here, so the network() call inside WireCallbacks returns it and does
    // not come back into SetNetwork.
    network_->Initialize(QUELL_AD_SDK_KEY);
    // A network set after the units were handed over reports to this manager at once; its first
    // load waits for the next request (no frame may be running to finish one now).
    if (unitsSet_) {
        WireCallbacks();
        AdVersion = network_->Version();
    }
}

void AdsManager::UseDesktopNetwork(engine::DesktopAdAnswer answer, double videoSeconds) {
    SetNetwork(std::make_unique<engine::DesktopAdNetwork>(answer, FrameworkDelay(), videoSeconds));
}

engine::IAdNetworkSdk& AdsManager::network() {
    if (!network_) SetNetwork(nullptr);
    return *network_;
}

void AdsManager::InitAdUnits(std::string interUnitId, std::string rewardedUnitId, std::string bannerUnitId) {
    interstitialAdUnitId = std::move(interUnitId);
    rewardedAdUnitId = std::move(rewardedUnitId);
    bannerAdUnitId = std::move(bannerUnitId);
    // Set before the first network() call: if that call creates the default network, SetNetwork
    // already sees the units as given.
    unitsSet_ = true;
    WireCallbacks();
    LoadRewardedAd();
    AdVersion = network().Version();
}

void AdsManager::WireCallbacks() {
    engine::RewardedAdCallbacks callbacks;
    // A retry that fails arrives here again, so the attempts go on every 3 seconds until a load
    // succeeds.
    callbacks.loadFailed = [this] { LoadLater(kReloadAfterFailureSeconds); };
    callbacks.displayFailed = [this] {
        // Listeners hear of the failure before the next load is requested; the close below keeps
        // the same order.
        Raise(OnRewardedAdShowFailed);
        LoadRewardedAd();
    };
    callbacks.displayed = [this] {
        DotManager::Dot(DotDefine::RewardVideoPlayed);
        Raise(OnRewardedAdDisplayed);
    };
    callbacks.rewardReceived = [this] { Raise(OnRewardedAdCompleted); };
    callbacks.hidden = [this] {
        Raise(OnRewardedAdClosed);
        LoadRewardedAd();
    };
    network().SetRewardedCallbacks(std::move(callbacks));
}

bool AdsManager::IsRewardedAdReady() {
    if (network().IsRewardedAdReady(rewardedAdUnitId)) return true;
    // Returns false even if this load finishes at once; the caller has to ask again.
    LoadRewardedAd();
    return false;
}

void AdsManager::ShowRewardedAd() {
    if (network().IsRewardedAdReady(rewardedAdUnitId)) {
        network().ShowRewardedAd(rewardedAdUnitId);
        QLog::Error("ShowRv");
    }
    LoadLater(kReloadAfterShowSeconds);
}

void AdsManager::LoadRewardedAd() {
    // Before the units are given there is no id to load, so early calls and delayed reloads do
    // nothing.
    if (rewardedAdUnitId.empty()) return;
    network().LoadRewardedAd(rewardedAdUnitId);
}

void AdsManager::LoadLater(double seconds) {
    AsyncProcessorManager::AddTimeProcessor(seconds, [this] { LoadRewardedAd(); });
}

}  // namespace quell
