/*
 * Plays the whole game scene against the desktop ad network and checks what the player ends up
 * with for each way a video can go. Each test opens a page that offers a video, clicks its confirm
 * button and steps frames until the ad manager has no request pending. It then compares the
 * reward, the pages still open and the analytics file with the expectations in the case table. The
 * network is chosen before the scene is built, and each case gets a scene of its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/sdk/DesktopAdNetwork.h"
#include "engine/ui/Button.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/GameScene.h"
#include "meta/panels/GetPropPanelData.h"
#include "meta/panels/RevivlaPanelData.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

using engine::DesktopAdAnswer;

// What each answer of the desktop ad network leads to, seen from the pages that ask for videos.
struct AnswerCase {
    DesktopAdAnswer answer;
    // Also decides the asking page: it closes when the reward is given and stays open otherwise.
    bool rewarded;
    bool warned;     // "RvWarnPanel" opened
    bool displayed;  // the video reached the screen ("RewardVideoPlayed", "ShowRv")
};
// Warning and display are independent. Skip reaches the screen and gives no warning, Fail and
// Never warn without a display, and Hang does both: the video is shown, never ends, and the
// request is given up.
const AnswerCase kAnswers[] = {
    {DesktopAdAnswer::Grant, true, false, true}, {DesktopAdAnswer::Skip, false, false, true},
    {DesktopAdAnswer::Fail, false, true, false}, {DesktopAdAnswer::Never, false, true, false},
    {DesktopAdAnswer::Hang, false, true, true},
};

// The whole game on a fresh folder, the desktop network answering as the case says.
class RewardedVideoAnswers : public testing::AppFixture, public ::testing::WithParamInterface<AnswerCase> {
protected:
    RewardedVideoAnswers() {
        // Comes before the scene is built, because the case before it in the same process ended by
        // broadcasting a quit.
        MonoSingletonCreator::ResetApplicationQuit();
        AdsManager::Instance().UseDesktopNetwork(GetParam().answer, 0.5);
        BuildGameScene(*app);
        PlayerPrefs::SetInt("privacyPanel", 1);
        Frames(5);
    }
    // The singletons and the event listeners are reached statically and would carry over into the
    // next case, so they are cleaned up here.
    ~RewardedVideoAnswers() override {
        AdsManager::Instance().SetNetwork(nullptr);
        scene().BroadcastQuit();
        EventManager::ClearListener();
    }

    UIPageManager& pages() { return UIPageManager::Instance(); }
    void Click(UIPage* page, std::string_view key) {
        auto* button = page->uiMono->GetValueByKey<engine::Button>(key);
        // A failed ASSERT leaves just this helper, not the test that called it, so the test runs
        // on without the click.
        ASSERT_TRUE(button) << key;
        button->onClick.Invoke();
    }
    // Frames until the loading page is gone (the guard time-out at most), plus a few.
    void UntilAnswered() {
        // Ten frames to the second, plus 5 s of slack. The bound matters if a request is never
        // answered: the loop still ends and the checks after it fail, instead of the test hanging.
        const int limit = static_cast<int>(AdManager::RV_SHOW_GUARD_TIME * 10) + 50;
        for (int i = 0; i < limit && AdManager::Instance().rvCompleteAction; ++i) Frames(1);
        Frames(3);
    }
    int EventCount(std::string_view name) const {
        std::ifstream in(dataDir / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a malformed line parses to a discarded value, which is not an
            // object and so isn't counted. If the file doesn't exist, the loop never runs and the
            // count is 0.
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.value("call", "") == "event" && json.value("name", "") == name)
                ++count;
        }
        return count;
    }
};

TEST_P(RewardedVideoAnswers, RevivalByVideo) {
    const AnswerCase c = GetParam();
    int revived = 0;
    UIPage* page = pages().OpenPage("RevivalPanel", RevivlaPanelData(
                                                        1, 100, [&revived] { ++revived; }, {}, 0));
    ASSERT_TRUE(page);
    Click(page, "Button_Confirm");
    // Checked without a frame in between: the click itself must put up the loading page.
    EXPECT_TRUE(pages().IsPageShow("UILoading"));
    UntilAnswered();
    EXPECT_EQ(revived, c.rewarded ? 1 : 0);
    EXPECT_EQ(page->isShow, !c.rewarded);
    EXPECT_FALSE(pages().IsPageShow("UILoading"));
    EXPECT_EQ(pages().IsPageShow("RvWarnPanel"), c.warned);
    // Tests presence, not number: these events may be sent more than once but must be absent when
    // the video never reached the screen.
    for (std::string_view name : {"RewardVideoPlayed", "ShowRv", "showrv_retrieve"})
        EXPECT_EQ(EventCount(name) > 0, c.displayed) << name;
}

TEST_P(RewardedVideoAnswers, FreeBoosterOffer) {
    const AnswerCase c = GetParam();
    ItemsManager& items = ItemsManager::Instance();
    // The starting stock isn't assumed; the checks go by the difference. From 3 hammers, a granted
    // video leads to 5 and a second one to 7, while the other answers leave 3.
    const int before = items.GetCount(EPropType::Hammer);
    UIPage* page = pages().OpenPage("GetPropPanel", GetPropPanelData{EPropType::Hammer, "game"});
    ASSERT_TRUE(page);
    Click(page, "Button_Confirm");
    UntilAnswered();
    EXPECT_EQ(items.GetCount(EPropType::Hammer), before + (c.rewarded ? 2 : 0));
    EXPECT_EQ(page->isShow, !c.rewarded);
    EXPECT_EQ(pages().IsPageShow("RvWarnPanel"), c.warned);
    EXPECT_EQ(EventCount("showrv_xxxbooster") > 0, c.displayed);

    // The next request is answered the same way: nothing is left stuck.
    if (pages().IsPageShow("RvWarnPanel")) pages().ClosePage("RvWarnPanel");
    // A granted reward closed the page, so it is opened again and the pointer replaced; otherwise
    // the page is still open and is clicked a second time.
    if (!page->isShow) page = pages().OpenPage("GetPropPanel", GetPropPanelData{EPropType::Hammer, "game"});
    Click(page, "Button_Confirm");
    UntilAnswered();
    EXPECT_EQ(items.GetCount(EPropType::Hammer), before + (c.rewarded ? 4 : 0));
}

// Runs both tests once per row of the table. GoogleTest needs these names to be unique and made of
// letters, digits or underscores, so a new answer needs a text of that kind.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, RewardedVideoAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(engine::ToString(info.param.answer)); });

}  // namespace
}  // namespace quell
