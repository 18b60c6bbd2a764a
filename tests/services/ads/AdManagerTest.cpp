/*
 * Drives the ad manager's rewarded-video requests against a scripted network and checks the yes or
 * no that each request gets, along with the pages opened and closed on the way. A test sets
 * whether a video is ready, calls PlayRv, raises the network's callbacks by hand and steps frames,
 * so every wait is counted in tenths of a second. Answers and page calls land in two lists in the
 * order they happen, which makes a missing, doubled or misplaced one visible. Both managers are
 * singletons that outlive a test, so the fixture puts back what it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/procedure/IPageOpener.h"
#include "engine/object/Object.h"
#include "engine/sdk/FakeAdNetwork.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

using engine::FakeAdNetwork;

// Turns page calls into text lines, so that a test can compare the whole sequence at once.
class RecordingPages : public engine::Object, public IPageOpener {
public:
    void OpenPage(std::string_view id, std::any arg) override {
        std::string line = "open " + std::string(id);
        // The pointer form of any_cast gives null for an empty argument or another type instead of
        // throwing, so only std::string arguments add to the line, as in "open RvWarnPanel: Ad is
        // not ready. Please watch it later."
        if (const auto* text = std::any_cast<std::string>(&arg)) line += ": " + *text;
        trace.push_back(line);
    }
    void ClosePage(std::string_view id) override { trace.push_back("close " + std::string(id)); }
    std::vector<std::string> trace;
};

// The ad manager over a scripted ad network; frames of 0.1 s.
class AdManagerTest : public testing::AppFixture {
protected:
    AdManagerTest() {
        AsyncProcessorManager::Install(*app);
        auto owned = std::make_unique<FakeAdNetwork>();
        // The pointer must be taken before the move, which leaves the unique_ptr empty; the
        // network belongs to the ads manager from then on.
        net = owned.get();
        ads.SetNetwork(std::move(owned));
        ads.InitAdUnits("i", "r", "b");
        manager.shouldRV = true;
        manager.SetPageOpener(engine::Ref<IPageOpener>::FromInterface(&pages, &pages));
        manager.OnInit();
    }
    // The page opener is dropped here because it refers to a member of this fixture, which dies
    // right after this body. shouldRV is set back for the test that turns it off.
    ~AdManagerTest() override {
        manager.OnDestroy();
        manager.SetPageOpener({});
        manager.shouldRV = true;
        ads.SetNetwork(nullptr);
        AsyncProcessorManager::Release();
    }

    // Appends rather than overwrites, so a request answered twice shows up as an extra element.
    std::function<void(bool)> Record() {
        return [this](bool rewarded) { answers.push_back(rewarded); };
    }
    int Count(std::string_view line) const {
        return static_cast<int>(std::count(pages.trace.begin(), pages.trace.end(), line));
    }

    AdsManager& ads = AdsManager::Instance();
    AdManager& manager = AdManager::Instance();
    FakeAdNetwork* net = nullptr;
    RecordingPages pages;
    std::vector<bool> answers;
};

TEST_F(AdManagerTest, TheNetworkIsStartedWithTheUnitsAndKeptLoading) {
    EXPECT_EQ(net->sdkKeys.size(), 1u);
    // Of the three units given by the fixture ("i", "r", "b"), just the second is loaded at the
    // start.
    EXPECT_EQ(net->loads, std::vector<std::string>{"r"});
    EXPECT_EQ(manager.AdVersion(), "fake-ads-1");

    net->loads.clear();
    FakeAdNetwork::Raise(net->callbacks.loadFailed);
    // 29 frames are 2.9 s, just short of the retry; two more make 3.1 s, so the check doesn't hang
    // on the exact frame.
    Frames(29);
    EXPECT_TRUE(net->loads.empty()) << "a failed load is retried after 3 s";
    Frames(2);
    EXPECT_EQ(net->loads.size(), 1u);

    net->loads.clear();
    net->ready = true;
    ads.ShowRewardedAd();
    EXPECT_EQ(net->shows, std::vector<std::string>{"r"});
    Frames(11);
    EXPECT_EQ(net->loads.size(), 1u) << "a shown video is replaced a second later";
    FakeAdNetwork::Raise(net->callbacks.hidden);
    EXPECT_EQ(net->loads.size(), 2u) << "and again once it is closed";
}

// How the network's seven callbacks end a request.
TEST_F(AdManagerTest, TheNetworksCallbacksGiveOneAnswerEach) {
    // Plays one request from a clean slate, raises the given callbacks in order with a frame after
    // each, and returns how often the "shown" callback ran. The answers and trace of the run stay
    // behind for the checks that follow it.
    auto run = [this](const std::vector<std::function<void()>>& raise) {
        answers.clear();
        pages.trace.clear();
        net->ready = true;
        int shown = 0;
        manager.PlayRv(ERVType::Reward, Record(), [&shown] { ++shown; });
        for (const auto& r : raise) {
            FakeAdNetwork::Raise(r);
            Frames(1);
        }
        return shown;
    };
    engine::RewardedAdCallbacks& cb = net->callbacks;

    EXPECT_EQ(run({cb.loaded, cb.displayed, cb.clicked, cb.rewardReceived, cb.hidden}), 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(pages.trace,
              (std::vector<std::string>{"open UILoading", "close UILoading", "close UILoading"}));

    // The first ending counts: hidden settles the request as false, and the reward that follows
    // can't change it. Since the video was displayed, no warning opens.
    EXPECT_EQ(run({cb.displayed, cb.hidden, cb.rewardReceived}), 1);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "closed before the reward";
    EXPECT_EQ(Count("open RvWarnPanel: Ad is not ready. Please watch it later."), 0);

    // A video that can't be displayed never counts as shown, and the player is warned before the
    // loading page closes.
    EXPECT_EQ(run({cb.displayFailed}), 0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Count("open RvWarnPanel: Ad is not ready. Please watch it later."), 1);
    EXPECT_EQ(pages.trace.back(), "close UILoading");

    // 8 s, well beyond the span in which a request without a ready video gives up.
    Frames(80);
    EXPECT_EQ(answers.size(), 1u) << "no time-out answers a second time";
}

TEST_F(AdManagerTest, ASecondRequestWhileOneIsPendingEarnsNothingAndLeavesTheFirstAlone) {
    net->ready = true;
    int firstShown = 0, secondShown = 0;
    manager.PlayRv(ERVType::Retrieve, Record(), [&firstShown] { ++firstShown; });
    manager.PlayRv(ERVType::Reward, Record(), [&secondShown] { ++secondShown; });
    // The refusal comes from within the second PlayRv, before any frame. Both requests record into
    // the same list: this false is the second one's, and the true added later is the first one's.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(manager.rvType, ERVType::Retrieve);
    EXPECT_EQ(Count("open UILoading"), 1);

    FakeAdNetwork::Raise(net->callbacks.displayed);
    FakeAdNetwork::Raise(net->callbacks.rewardReceived);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(secondShown, 0);
}

TEST_F(AdManagerTest, NoVideoAfterThreeMoreChecksWarnsAndAnswersFalse) {
    manager.PlayRv(ERVType::ItemBooseter, Record());
    // 2.8 s pass without an answer; the ten frames after it reach 3.8 s, past the last check.
    Frames(28);  // checks at 0, 1, 2 and 3 s
    EXPECT_TRUE(answers.empty());
    Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(pages.trace, (std::vector<std::string>{
                               "open UILoading", "open RvWarnPanel: Ad is not ready. Please watch it later.",
                               "close UILoading"}));
    EXPECT_TRUE(net->shows.empty());
}

TEST_F(AdManagerTest, AShownVideoThatNeverEndsFailsAtTheGuardAndLaterRequestsStillWork) {
    net->ready = true;
    manager.PlayRv(ERVType::Reward, Record());
    FakeAdNetwork::Raise(net->callbacks.displayed);
    // The guard time is in seconds and a frame lasts 0.1 s, hence the factor of ten. The test
    // stops five frames before the limit, then steps to five frames after it.
    const int guardFrames = static_cast<int>(AdManager::RV_SHOW_GUARD_TIME * 10);
    Frames(guardFrames - 5);
    EXPECT_TRUE(answers.empty()) << "a long video does not time out";
    EXPECT_EQ(pages.trace.back(), "open UILoading");
    Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(pages.trace.back(), "close UILoading");

    FakeAdNetwork::Raise(net->callbacks.rewardReceived);  // far too late: nobody waits
    EXPECT_EQ(answers.size(), 1u);
    net->ready = true;
    manager.PlayRv(ERVType::Reward, Record());
    FakeAdNetwork::Raise(net->callbacks.displayed);
    FakeAdNetwork::Raise(net->callbacks.rewardReceived);
    // The false is the timed-out request's and the true the new one's: the late reward was neither
    // delivered nor saved up.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdManagerTest, WithoutRealVideosEveryRequestIsGrantedAfterASecond) {
    manager.shouldRV = false;
    int shown = 0;
    manager.PlayRv(ERVType::Reward, Record(), [&shown] { ++shown; });
    // 0.9 s, still too early; three more frames make 1.2 s. The grant bypasses the network, so the
    // "shown" callback isn't called either.
    Frames(9);
    EXPECT_TRUE(answers.empty());
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(net->shows.empty());
}

}  // namespace
}  // namespace quell
