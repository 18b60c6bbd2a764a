/*
 * Runs the background, lobby and privacy pages against the shipped tables in an application whose
 * frame clock and wall clock the tests move by hand. The fixture registers the types, builds a
 * small UI root, loads the layer and page rows, then attaches two event counters and a counting
 * play starter. Tests open pages through the page manager, invoke buttons or trigger events, and
 * read the results from those counters, the preferences and the captured log. The counters and
 * several services are process-wide, so setup resets them and teardown undoes the setup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/prefs/PlayerPrefs.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TablePageDao.h"
#include "data/tables/TableUILayerDao.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "meta/IPlayStarter.h"
#include "meta/standins/LobbyPanel.h"
#include "meta/standins/PrivacyPanel.h"
#include "meta/standins/StandInPages.h"
#include "tests/core/support/CapturedLog.h"
#include "ui/ToolkitTypes.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/loading/LoadingTypes.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// The event manager is given plain function addresses, which carry no object to write into, so the
// counts live at namespace scope. They outlast a test, which is why the fixture zeroes them before
// it adds the listeners.
int g_enterLobby = 0;
int g_dayRefresh = 0;
void CountEnterLobby() {
    ++g_enterLobby;
}
void CountDayRefresh() {
    ++g_dayRefresh;
}

class CountingStarter : public IPlayStarter {
public:
    void StartPlay() override { ++starts; }
    int starts = 0;
};

// 86,400,000 ms. Moving the wall clock by exactly this much lands at the same time on the next
// day, so one day boundary is crossed whatever the starting hour.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// The shipped tables and stand-in templates in a running application, as start-up builds them.
class StandInPages : public ::testing::Test {
protected:
    StandInPages() {
        engine::Screen::Set(1080, 1920);
        engine::EngineRuntime::RegisterEngineTypes();
        RegisterUiToolkitTypes();
        RegisterUIFrameworkTypes();
        RegisterLoadingTypes();
        RegisterStandInPages();
        // The running test's name is part of the path, so tests with different names do not share
        // preferences. Whatever an earlier run left there is deleted before anything is opened.
        dir = std::filesystem::temp_directory_path() / "quell-standin-pages" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        // SetCurrent hands back the clock it replaces; the destructor needs it to restore the
        // process-wide setting.
        previousClock = engine::IWallClock::SetCurrent(wallClock);
        auto frameClock = std::make_unique<engine::ManualFrameClock>();
        // The raw pointer has to be taken before the unique_ptr is moved into the application. It
        // does not own the clock and must not be used after app is reset.
        clock = frameClock.get();
        engine::ApplicationConfig config;
        config.dataDir = dir;
        config.fixedDeltaTime = 0.1;
        app = std::make_unique<engine::Application>(config, std::move(frameClock));
        LogAgent::Release();
        AsyncProcessorManager::Install(*app);
        PlayerPrefs::Open(dir);

        engine::GameObject* gameMain = app->scene().CreateObject("GameMain");
        engine::GameObject* uiRoot = app->scene().CreateObject("UIRoot", gameMain, true);
        auto* camera = app->scene().CreateObject("UICamera", uiRoot)->AddComponent<engine::Camera>();
        auto* canvas = uiRoot->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->UpdateRootLayout();
        layers.LoadDataFile("Tables/UILayer.json");
        pageRows.LoadDataFile("Tables/Page.json");
        pages().SetRoot(engine::Ref<engine::Component>(gameMain->AddComponent<engine::Component>()),
                        LogicWeight::SYSTEM);
        pages().InitAsset();

        g_enterLobby = g_dayRefresh = 0;
        EventManager::AddEventListener("ON_ENTER_LOBBY", &CountEnterLobby);
        EventManager::AddEventListener(UserDataManager::ON_DAY_REFRESH, &CountDayRefresh);
        IPlayStarter::SetCurrent(&starter);
    }
    // The starter is detached first because the global pointer refers to a member of this fixture.
    // Preferences are closed before their directory is removed, and the earlier wall clock returns
    // only once the application is gone. Passing an error_code keeps a failed delete from throwing
    // out of the destructor.
    ~StandInPages() override {
        IPlayStarter::SetCurrent(nullptr);
        EventManager::ClearListener();
        pages().OnDestroy();
        PlayerPrefs::Close();
        AsyncProcessorManager::Release();
        LogAgent::Release();
        app.reset();
        engine::IWallClock::SetCurrent(previousClock);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    UIPageManager& pages() { return UIPageManager::Instance(); }
    // Advances by 0.1 per step, the same as fixedDeltaTime in the configuration, so Frames(5)
    // moves the frame clock by 0.5 in total.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.1);
            app->Step();
        }
    }

    testing::CapturedLog log;
    std::filesystem::path dir;
    std::shared_ptr<engine::FixedWallClock> wallClock =
        std::make_shared<engine::FixedWallClock>(1'800'000'000'000LL);
    std::shared_ptr<engine::IWallClock> previousClock;
    engine::ManualFrameClock* clock = nullptr;
    std::unique_ptr<engine::Application> app;
    TableUILayerDao layers;
    TablePageDao pageRows;
    CountingStarter starter;
};

TEST_F(StandInPages, OpenOnTheirLayersWithAPlayButtonLargeEnoughToTouch) {
    UIPage* bg = pages().OpenPage("BGPanel");
    auto* lobby = dynamic_cast<LobbyPanel*>(pages().OpenPage("LobbyPanel"));
    // Must be an ASSERT: the lines below dereference both pages.
    ASSERT_TRUE(bg && bg->inited && lobby && lobby->inited);
    EXPECT_EQ(bg->uiLayer->table->name, "GT_Background");
    EXPECT_EQ(lobby->uiLayer->table->name, "GT_Main");
    EXPECT_LT(bg->maxDepth, lobby->startDepth());
    ASSERT_TRUE(lobby->view->Button_Play);
    const glm::vec2 size = lobby->view->Button_Play->gameObject().rectTransform()->sizeDelta();
    // The shorter side decides: 300 by 120 passes, 300 by 100 fails.
    EXPECT_GE(std::min(size.x, size.y), 120.0f);
    EXPECT_TRUE(lobby->view->Text_Title);
}

TEST_F(StandInPages, EveryLobbyRefreshAnnouncesTheLobbyAndRunsTheDayRefresh) {
    pages().OpenPage("LobbyPanel");
    EXPECT_EQ(g_enterLobby, 1);
    // Taken after the first opening, so the test does not depend on whether that opening already
    // counted a day refresh. The later checks compare against this baseline: unchanged on the same
    // day, one more after a day has passed.
    const int refreshes = g_dayRefresh;
    pages().OpenPage("LobbyPanel");
    EXPECT_EQ(g_enterLobby, 2);
    EXPECT_EQ(g_dayRefresh, refreshes) << "the same day";
    wallClock->Advance(kDayMs);
    pages().OpenPage("LobbyPanel");
    EXPECT_EQ(g_enterLobby, 3);
    EXPECT_EQ(g_dayRefresh, refreshes + 1);
}

TEST_F(StandInPages, PlayAndTheGuideEventStartARound) {
    auto* lobby = dynamic_cast<LobbyPanel*>(pages().OpenPage("LobbyPanel"));
    lobby->view->Button_Play->onClick.Invoke();
    EventManager::TriggerEvent("AUTO_IN_GUIDE");
    EXPECT_EQ(starter.starts, 2);
    // With no starter set, the press has to show up in the log instead. Expecting a count of
    // exactly one also proves that the two starts above did not write that line.
    IPlayStarter::SetCurrent(nullptr);
    lobby->ClickPlay();
    EXPECT_EQ(log.Count("Play pressed"), 1);
}

TEST_F(StandInPages, AcceptingThePrivacyNoticeIsRememberedAndStartsTheFirstRound) {
    pages().OpenPage("LobbyPanel");
    auto* privacy = dynamic_cast<PrivacyPanel*>(pages().OpenPage("PrivacyPanel"));
    ASSERT_TRUE(privacy && privacy->view->Button);
    EXPECT_EQ(privacy->uiLayer->table->name, "GT_Top");
    EXPECT_EQ(PlayerPrefs::GetInt("privacyPanel", 0), 0);
    privacy->view->Button->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("privacyPanel", 0), 1);
    // The page stops counting as shown at once, while its game object may stay active during the
    // exit. That is why the object is checked only after five more frames.
    EXPECT_FALSE(privacy->isShow);
    EXPECT_EQ(starter.starts, 1);
    Frames(5);
    EXPECT_FALSE(privacy->gameObject()->activeSelf()) << "gone once its exit has played";
}

}  // namespace
}  // namespace quell
