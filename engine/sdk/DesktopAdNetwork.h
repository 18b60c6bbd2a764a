#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/AdNetworkSdk.h"

namespace engine {

// How the desktop ad network behaves for a run.
enum class DesktopAdAnswer {
    Grant,  // the video plays to its end and grants the reward
    Skip,   // the player closes the video before the reward
    Fail,   // every load fails
    Never,  // a load never ends: no video is ever ready
    Hang,   // the video is shown, then the network goes silent
};

std::optional<DesktopAdAnswer> ParseDesktopAdAnswer(std::string_view text);
std::string_view ToString(DesktopAdAnswer answer);

// The desktop has no ad network: this one "plays" a short video of nothing, and answers as the
// run's `answer` says. Loads take `loadSeconds`, a video `videoSeconds`.
class DesktopAdNetwork final : public IAdNetworkSdk {
public:
    DesktopAdNetwork(DesktopAdAnswer answer, DelayedCall delay, double videoSeconds = 1.0,
                     double loadSeconds = 0.2);

    DesktopAdAnswer answer() const { return answer_; }

    void Initialize(std::string_view sdkKey) override;
    void SetRewardedCallbacks(RewardedAdCallbacks callbacks) override;
    void LoadRewardedAd(std::string_view unitId) override;
    bool IsRewardedAdReady(std::string_view unitId) override;
    void ShowRewardedAd(std::string_view unitId) override;
    std::string Version() const override;

private:
    void Later(double seconds, void (DesktopAdNetwork::*step)());
    void FinishLoad();
    void FinishVideo();
    // By value: a callback may replace the callbacks while it runs.
    static void Raise(std::function<void()> callback);

    DesktopAdAnswer answer_;
    DelayedCall delay_;
    double videoSeconds_;
    double loadSeconds_;
    RewardedAdCallbacks callbacks_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    unsigned generation_ = 0;
    // Lets a delayed step that outlives this network do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
