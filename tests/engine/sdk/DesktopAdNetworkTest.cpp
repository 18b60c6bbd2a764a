/*
 * Runs the desktop ad network through load and show for the possible answers and compares the
 * callbacks it fires. ManualDelays stands in for a timer: the network hands it delayed steps, and
 * they run when the test calls RunAll. This makes the order of callbacks repeatable without
 * waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/DesktopAdNetwork.h"

namespace engine {
namespace {

// Delayed steps kept until the test runs them.
struct ManualDelays {
    std::vector<std::function<void()>> pending;
    DelayedCall Delay() {
        // The returned function keeps a pointer to this object, so the delays are declared before
        // the network and outlive it. The requested time is ignored.
        return [this](double, std::function<void()> call) { pending.push_back(std::move(call)); };
    }
    void RunAll() {
        // The list is emptied before the loop because a step may queue another one. That one waits
        // for the next RunAll and does not disturb the iteration.
        auto now = std::exchange(pending, {});
        for (auto& call : now) call();
    }
};

TEST(DesktopAdNetwork, EachAnswerEndsAVideoItsOwnWay) {
    struct Case {
        DesktopAdAnswer answer;
        std::string trace;
    };
    const Case cases[] = {
        {DesktopAdAnswer::Grant, "loaded displayed reward hidden "},
        {DesktopAdAnswer::Skip, "loaded displayed hidden "},
        {DesktopAdAnswer::Fail, "loadFailed "},
        {DesktopAdAnswer::Never, ""},
        {DesktopAdAnswer::Hang, "loaded displayed "},
    };
    for (const Case& c : cases) {
        ManualDelays delays;
        DesktopAdNetwork network(c.answer, delays.Delay());
        std::string trace;
        auto note = [&trace](const char* what) {
            return [&trace, what] { trace += std::string(what) + " "; };
        };
        network.SetRewardedCallbacks({note("loaded"), note("loadFailed"), note("displayFailed"),
                                      note("displayed"), note("clicked"), note("hidden"), note("reward")});
        network.LoadRewardedAd("u");
        // If the second request were queued as well, the trace would hold "loaded" twice.
        network.LoadRewardedAd("u");  // one load at a time
        delays.RunAll();
        // Fail and Never leave no ad ready, so their traces end without a show.
        if (network.IsRewardedAdReady("u")) network.ShowRewardedAd("u");
        delays.RunAll();
        delays.RunAll();
        EXPECT_EQ(trace, c.trace) << ToString(c.answer);
    }
    EXPECT_EQ(ParseDesktopAdAnswer("hang"), DesktopAdAnswer::Hang);
    EXPECT_FALSE(ParseDesktopAdAnswer("Grant"));
}

TEST(DesktopAdNetwork, ANewListenerDoesNotWaitForALoadThatWasLost) {
    ManualDelays delays;
    DesktopAdNetwork network(DesktopAdAnswer::Grant, delays.Delay());
    network.LoadRewardedAd("u");
    delays.pending.clear();  // the run that would have finished it ended
    int loaded = 0;
    RewardedAdCallbacks callbacks;
    callbacks.loaded = [&loaded] { ++loaded; };
    network.SetRewardedCallbacks(callbacks);
    // Had the network still counted the lost load as running, this request would be ignored and
    // loaded would stay 0.
    network.LoadRewardedAd("u");
    delays.RunAll();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(network.IsRewardedAdReady("u"));
}

}  // namespace
}  // namespace engine
