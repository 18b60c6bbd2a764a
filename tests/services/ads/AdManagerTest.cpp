#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/procedure/IPageOpener.h"
#include "engine/object/Object.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class RecordingPages : public engine::Object, public IPageOpener {
public:
    void OpenPage(std::string_view id, std::any arg) override {
        std::string line = "open " + std::string(id);
        if (const auto* text = std::any_cast<std::string>(&arg)) line += ": " + *text;
        trace.push_back(line);
    }
    void ClosePage(std::string_view id) override { trace.push_back("close " + std::string(id)); }
    std::vector<std::string> trace;
};

// The ad manager on the desktop video, whose answer the test sets; frames of 0.1 s.
class AdManagerTest : public testing::AppFixture {
protected:
    AdManagerTest() {
        AsyncProcessorManager::Install(*app);
        ads.InitAdUnits("i", "r", "b");
        ads.videoSeconds = 0.5f;
        manager.shouldRV = true;
        manager.SetPageOpener(engine::Ref<IPageOpener>::FromInterface(&pages, &pages));
        manager.OnInit();
    }
    ~AdManagerTest() override {
        manager.OnDestroy();
        manager.SetPageOpener({});
        manager.shouldRV = true;
        ads.rewardGranted = true;
        ads.videoSeconds = 1.0f;
        AsyncProcessorManager::Release();
    }

    std::function<void(bool)> Record() {
        return [this](bool rewarded) { answers.push_back(rewarded); };
    }

    AdsManager& ads = AdsManager::Instance();
    AdManager& manager = AdManager::Instance();
    RecordingPages pages;
    std::vector<bool> answers;
};

TEST_F(AdManagerTest, AVideoAnswersOnceByWhetherItGrantedTheReward) {
    for (bool granted : {true, false}) {
        answers.clear();
        pages.trace.clear();
        ads.rewardGranted = granted;
        int shown = 0;
        manager.PlayRv(ERVType::Reward, Record(), [&shown] { ++shown; });
        EXPECT_TRUE(answers.empty());
        Frames(8);
        EXPECT_EQ(answers, std::vector<bool>{granted});
        EXPECT_EQ(shown, 1);
        ASSERT_FALSE(pages.trace.empty());
        EXPECT_EQ(pages.trace.front(), "open UILoading");
        EXPECT_EQ(pages.trace.back(), "close UILoading");
        EXPECT_EQ(std::count(pages.trace.begin(), pages.trace.end(), "open UILoading"), 1)
            << "a video closed early shows no warning";
        Frames(60);
        EXPECT_EQ(answers.size(), 1u) << "the time-out never answers a second time";
    }
}

TEST_F(AdManagerTest, ASecondRequestWhileOneIsPendingIsLetThroughAtOnce) {
    manager.PlayRv(ERVType::Retrieve, Record());
    manager.PlayRv(ERVType::Reward, Record());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(manager.rvType, ERVType::Reward);
    Frames(8);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(AdManagerTest, NoVideoAfterThreeMoreChecksWarnsAndAnswersFalse) {
    ads.InitAdUnits("", "", "");
    manager.PlayRv(ERVType::ItemBooseter, Record());
    Frames(28);  // checks at 0, 1, 2 and 3 s
    EXPECT_TRUE(answers.empty());
    Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(pages.trace, (std::vector<std::string>{
                               "open UILoading", "open RvWarnPanel: Ad is not ready. Please watch it later.",
                               "close UILoading"}));
}

TEST_F(AdManagerTest, WithoutRealVideosEveryRequestIsGrantedAfterASecond) {
    manager.shouldRV = false;
    int shown = 0;
    manager.PlayRv(ERVType::Reward, Record(), [&shown] { ++shown; });
    Frames(9);
    EXPECT_TRUE(answers.empty());
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace quell
