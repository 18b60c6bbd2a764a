/*
 * Plays out rewarded-video loads and shows on a timer, with one configured answer deciding how
 * they end. A load sets loading_, and FinishLoad then sets loaded_ or raises loadFailed; a show
 * uses up loaded_, sets showing_ and ends in FinishVideo. Both delayed steps go through Later,
 * which drops them once the listener has changed or the object is gone. The flags are updated
 * before a callback is raised, so a callback can start the next load.
 */
#include "engine/sdk/DesktopAdNetwork.h"

#include <array>
#include <utility>

#include "engine/object/Log.h"

namespace engine {

namespace {

constexpr std::array<std::pair<DesktopAdAnswer, std::string_view>, 5> kAnswers{{
    {DesktopAdAnswer::Grant, "grant"},
    {DesktopAdAnswer::Skip, "skip"},
    {DesktopAdAnswer::Fail, "fail"},
    {DesktopAdAnswer::Never, "never"},
    {DesktopAdAnswer::Hang, "hang"},
}};

}  // namespace

std::optional<DesktopAdAnswer> ParseDesktopAdAnswer(std::string_view text) {
    for (const auto& [answer, name] : kAnswers)
        if (name == text) return answer;
    return std::nullopt;
}

std::string_view ToString(DesktopAdAnswer answer) {
    for (const auto& [value, name] : kAnswers)
        if (value == answer) return name;
    return "?";
}

DesktopAdNetwork::DesktopAdNetwork(DesktopAdAnswer answer, DelayedCall delay, double videoSeconds,
                                   double loadSeconds)
    : answer_(answer), delay_(std::move(delay)), videoSeconds_(videoSeconds), loadSeconds_(loadSeconds) {}

void DesktopAdNetwork::Initialize(std::string_view) {
    Log::Info("Desktop ad network: videos answer '{}'", ToString(answer_));
}

void DesktopAdNetwork::SetRewardedCallbacks(RewardedAdCallbacks callbacks) {
    // A new listener starts afresh: a load or video still pending for the old one is forgotten
    // (its delayed step may belong to a run that has ended and will never come).
    callbacks_ = std::move(callbacks);
    // Steps already queued carry the older number, so the check in Later drops them. loaded_ is
    // left alone: a video that is ready stays ready for the new listener.
    ++generation_;
    loading_ = false;
    showing_ = false;
}

void DesktopAdNetwork::LoadRewardedAd(std::string_view) {
    // A repeated load returns without any callback. With Never, loading_ stays set, so further
    // loads end here until the callbacks are replaced.
    if (loaded_ || loading_) return;
    loading_ = true;
    if (answer_ == DesktopAdAnswer::Never) return;
    Later(loadSeconds_, &DesktopAdNetwork::FinishLoad);
}

bool DesktopAdNetwork::IsRewardedAdReady(std::string_view) {
    return loaded_;
}

void DesktopAdNetwork::ShowRewardedAd(std::string_view) {
    if (!loaded_ || showing_) {
        Raise(callbacks_.displayFailed);
        return;
    }
    // Used up as soon as it is shown, so the next video needs its own load, which may already run
    // while this one plays.
    loaded_ = false;
    showing_ = true;
    Raise(callbacks_.displayed);
    if (answer_ == DesktopAdAnswer::Hang) return;
    Later(videoSeconds_, &DesktopAdNetwork::FinishVideo);
}

std::string DesktopAdNetwork::Version() const {
    return "desktop-1";
}

void DesktopAdNetwork::Later(double seconds, void (DesktopAdNetwork::*step)()) {
    // Without a delay function the step runs at once, so the load or video ends before the call
    // that started it returns.
    if (!delay_) {
        (this->*step)();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    const unsigned generation = generation_;
    delay_(seconds, [this, alive, generation, step] {
        // The weak pointer is tested first, because reading generation_ would touch a destroyed
        // object. A load queued under generation 1 finds 2 after the callbacks are replaced and
        // does nothing.
        if (alive.lock() && generation == generation_) (this->*step)();
    });
}

void DesktopAdNetwork::FinishLoad() {
    loading_ = false;
    if (answer_ == DesktopAdAnswer::Fail) {
        Raise(callbacks_.loadFailed);
        return;
    }
    loaded_ = true;
    Raise(callbacks_.loaded);
}

void DesktopAdNetwork::FinishVideo() {
    showing_ = false;
    // The reward is raised before hidden, so a listener already knows when the video closes
    // whether it was earned.
    if (answer_ == DesktopAdAnswer::Grant) Raise(callbacks_.rewardReceived);
    Raise(callbacks_.hidden);
}

void DesktopAdNetwork::Raise(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace engine
