/*
 * Runs the whole game start-up on a test app and observes it from outside. The fixture builds the
 * scene, hands the main component a recording page opener and listens for one event. Page calls,
 * that event and the probe manager's callbacks all append to a single trace, so a test can compare
 * their order as well as their content. Start-up advances with the frames, and a quit broadcast to
 * the scene ends the run. The managers are instances shared by the process, so state changed on
 * them can outlive a test and is put back where it matters.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/assets/AssetManager.h"
#include "core/assets/AssetSystem.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/manager/Manager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/procedure/IPageOpener.h"
#include "core/procedure/ProcedureManager.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/records/RoundRecordServices.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/time/TimeManager.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/ItemsManager.h"
#include "game/rules/EffectManager.h"
#include "game/startup/GameLogic.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTimer.h"
#include "game/startup/PlayLogic.h"
#include "meta/IPlayStarter.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoManager.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotManager.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "services/platform/BasePlatform.h"
#include "services/platform/NotificationUtil.h"
#include "services/remote/RemoteConfigHandleManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/pages/UIPageManager.h"
#include "ui/shop/ShopServices.h"

namespace quell {
namespace {

// Kept at namespace scope because the event listener is a free function with no object to write
// to. The fixture's constructor clears it, and tests that only care about later steps clear it
// again.
std::vector<std::string> g_trace;

void OnInitFinished() {
    g_trace.push_back("OnInitFinished");
}

// Derives from engine::Object as well as the interface because the reference given to the main
// component is built from both. Only the page id is traced; the argument passed to a page is
// dropped.
class RecordingPages : public engine::Object, public IPageOpener {
public:
    void OpenPage(std::string_view pageId, std::any) override {
        g_trace.push_back("open " + std::string(pageId));
    }
    void ClosePage(std::string_view pageId) override { g_trace.push_back("close " + std::string(pageId)); }
};

// A manager with every schedule, registered after start-up to watch what the main component relays.
class Probe : public Manager<Probe>, public IUpdate, public ILateTick, public ISlowUpdate {
public:
    void OnUpdate(float dt) override {
        // Counted apart from the elapsed time, so that a tick with no time in it can be told from
        // no tick at all.
        ++updates;
        elapsed += dt;
    }
    void OnLateTick(float) override { ++lateTicks; }
    void OnSlowUpdate(float) override { ++slowTicks; }
    void OnPause(bool paused) override { g_trace.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focus) override { g_trace.push_back(focus ? "focus" : "blur"); }
    void OnDestroy() override {
        g_trace.push_back("destroy");
        // The override replaces the base version, so it has to be called explicitly for the
        // manager's own shutdown to happen. The trace entry is written first.
        Manager::OnDestroy();
    }
    int updates = 0, lateTicks = 0, slowTicks = 0;
    float elapsed = 0.0f;
};

// A singleton nobody used before the quit.
class LateSingleton : public MonoSingleton<LateSingleton> {};

// Reaches that singleton while the managers shut down.
class QuitProbe : public Manager<QuitProbe> {
public:
    void OnDestroy() override {
        // Keeps whatever the accessor returns at this moment, for the test to look at once the
        // quit is over.
        reachedAtQuit = LateSingleton::Instance();
        Manager::OnDestroy();
    }
    LateSingleton* reachedAtQuit = nullptr;
};

class GameMainTest : public testing::AppFixture {
protected:
    // The order matters: a test that ended in a quit leaves singletons refusing to be created, so
    // that state is lifted before the scene is built. The page opener is set before any frame
    // runs, since the first frame already opens pages.
    GameMainTest() {
        g_trace.clear();
        MonoSingletonCreator::ResetApplicationQuit();
        main = BuildGameScene(*app);
        // The same object is passed twice, once as the engine object and once as the interface it
        // implements.
        main->SetPageOpener(engine::Ref<IPageOpener>::FromInterface(&pages, &pages));
        EventManager::AddEventListener("OnInitFinished", &OnInitFinished);
    }
    // The event manager is static and outlives the fixture, so the listener added in the
    // constructor is dropped here.
    ~GameMainTest() override { EventManager::ClearListener(); }

    // Borrowed: the component belongs to the scene that the constructor builds.
    GameMain* main = nullptr;
    RecordingPages pages;
};

TEST_F(GameMainTest, StartUpOpensTheFirstPagesAndEndsInTheGame) {
    // This message is logged while the scene is being built, before any frame has run, whereas the
    // pages wait for the first frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "【Core】Game Start"), 1);
    EXPECT_TRUE(g_trace.empty());  // the scene starts with the first frame
    Frames(1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open BGPanel", "open LobbyPanel"}));
    const auto& registered = GameLogic::Instance().managerLogic().managerList();
    // Compared by address and in order of registration, so a manager that is added, removed or
    // moved in the start-up sequence has to be changed here too.
    EXPECT_EQ(registered, (std::vector<ManagerBase*>{&StorageManager::Instance(),
                                                     &GameSetting::Instance(),
                                                     &ProcedureManager::Instance(),
                                                     &AssetSystem::Instance(),
                                                     &Wend::AssetManager::Instance(),
                                                     &TableDataManager::Instance(),
                                                     &ObjectPoolManager::Instance(),
                                                     &UIPageManager::Instance(),
                                                     &EffectManager::Instance(),
                                                     &AudioManager::Instance(),
                                                     &DotManager::Instance(),
                                                     &UserDataManager::Instance(),
                                                     &PlayLogic::Instance(),
                                                     &AchievementManager::Instance(),
                                                     &ItemsManager::Instance(),
                                                     &ChallengeManager::Instance(),
                                                     &DailyChallengeManager::Instance(),
                                                     &AdManager::Instance(),
                                                     &TimeManager::Instance(),
                                                     &NetworkManager::Instance(),
                                                     &LoginManager::Instance(),
                                                     &VideoManager::Instance(),
                                                     &LoomFramework::RemoteConfigHandleManager::Instance(),
                                                     &AchievementSystemManager::Instance()}));
    // The weight decides which managers a reset reaches. The reset test at the end relies on this
    // one having the GAME weight.
    EXPECT_EQ(AchievementSystemManager::Instance().logicWeight(), LogicWeight::GAME);
    EXPECT_EQ(DotManager::Instance().logicWeight(), LogicWeight::SYSTEM);
    // Initialisation follows registration: the same managers in the same order, with none left
    // waiting after the first frame.
    EXPECT_EQ(GameLogic::Instance().managerLogic().managerInitedList(), registered);
    EXPECT_EQ(ProcedureManager::Instance().main().get(), main);
    EXPECT_EQ(GameLogic::Instance().root.get(), main);

    // Five more frames are enough for the remaining start-up steps. The trace is not cleared in
    // between, so the expected list repeats the two pages of the first frame.
    Frames(5);
    // With no consent stored, the privacy page is requested before the event is raised. The event
    // does not wait for the player to answer.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open BGPanel", "open LobbyPanel", "open PrivacyPanel",
                                                 "OnInitFinished"}));
    EXPECT_EQ(ProcedureManager::Instance().procedureStep, ProcedureManager::STEP_ENTERGAME);
    EXPECT_FALSE(app->multiTouchEnabled);
    EXPECT_TRUE(app->runInBackground);
}

TEST_F(GameMainTest, EnteringTheGameAfterConsentOpensNoPrivacyPage) {
    // The test writes preferences without running a frame, so the store has to be open as soon as
    // the scene is built; otherwise there is no point in going on.
    ASSERT_TRUE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("privacyPanel", 1);
    // Called directly, with no frame before it, so the trace holds nothing but what this call
    // adds.
    main->EnterGame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnInitFinished"}));
    // A stored 0 counts as no consent. The trace keeps growing: the second call adds the page and
    // then a second event, which makes three entries.
    PlayerPrefs::SetInt("privacyPanel", 0);
    main->EnterGame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnInitFinished", "open PrivacyPanel", "OnInitFinished"}));
}

TEST_F(GameMainTest, TheAudioFollowsTheGameSettings) {
    Frames(1);
    EXPECT_TRUE(AudioManager::Instance().EnableMusic());
    // The change reaches the audio manager within the call itself; no frame runs between the
    // switch and the check.
    GameSetting::Instance().SetEnableMusic(false);
    EXPECT_FALSE(AudioManager::Instance().EnableMusic());
    GameSetting::Instance().SetEnableMusic(true);
    EXPECT_TRUE(AudioManager::Instance().EnableMusic());
}

TEST_F(GameMainTest, FramesPauseFocusAndQuitReachTheManagers) {
    Frames(1);
    Probe& probe = Probe::Instance();
    // The probe is a shared instance, so its counters start from zero here instead of from
    // whatever it had counted before.
    probe.updates = probe.lateTicks = probe.slowTicks = 0;
    GameLogic::Instance().managerLogic().RegisterManager(&probe, LogicWeight::GAME);
    // Registering only puts the probe on the list; this call initialises it. Managers of the same
    // weight that are already initialised are passed over.
    GameLogic::Instance().OnInit(LogicWeight::GAME);

    // Each frame lasts 0.1 s, so ten frames give ten updates, ten late ticks and a single slow
    // tick, which comes once per second.
    Frames(10);  // one second of game time
    EXPECT_EQ(probe.updates, 10);
    EXPECT_EQ(probe.lateTicks, 10);
    EXPECT_EQ(probe.slowTicks, 1);

    // A stopped game clock still ticks every manager, with no time passing.
    GameTimer::SetTimeScale(0.0f);
    // Only the time is cleared. The tick counters run on, so the next totals include the first ten
    // frames.
    probe.elapsed = 0.0f;
    Frames(20);
    // The scale is static and would slow down or stop whatever runs next, so it goes back to 1
    // straight away.
    GameTimer::SetTimeScale(1.0f);
    // 10 + 20 = 30 updates, yet no time was added. The slow tick stays at 1 because its second is
    // measured in game time, which stood still.
    EXPECT_EQ(probe.updates, 30);
    EXPECT_EQ(probe.elapsed, 0.0f);
    EXPECT_EQ(probe.slowTicks, 1);

    g_trace.clear();

    // Pause and focus are separate signals. Focus is never given back here, so the trace has a
    // "blur" without a matching "focus".
    app->NotifyPause(true);
    app->NotifyFocus(false);
    Frames(1);
    app->NotifyPause(false);
    Frames(1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"pause", "blur", "resume"}));

    // Quitting destroys the managers, empties the list, closes the preferences and sets the
    // procedure step back to 0. Only the last trace entry is compared, because the three earlier
    // ones are still there.
    scene().BroadcastQuit();
    EXPECT_EQ(g_trace.back(), "destroy");
    EXPECT_TRUE(GameLogic::Instance().managerLogic().managerList().empty());
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(ProcedureManager::Instance().procedureStep, 0);
}

TEST_F(GameMainTest, ASingletonReachedWhileTheManagersShutDownIsNotCreatedAgain) {
    Frames(1);
    QuitProbe& probe = QuitProbe::Instance();
    // Cleared because the probe is shared by the process: the value checked below must come from
    // this quit.
    probe.reachedAtQuit = nullptr;
    GameLogic::Instance().managerLogic().RegisterManager(&probe, LogicWeight::GAME);
    GameLogic::Instance().OnInit(LogicWeight::GAME);
    // The broadcast runs the probe's OnDestroy, and that is where the unused singleton is asked
    // for.
    scene().BroadcastQuit();
    EXPECT_EQ(probe.reachedAtQuit, nullptr);
    // Checks the scene as well as the returned pointer, so that an object created but not returned
    // would also be noticed.
    EXPECT_EQ(scene().FindFirst<LateSingleton>(), nullptr);
}

TEST_F(GameMainTest, TheRunsServicesAreInPlaceOnlyWhileTheRunLasts) {
    Frames(1);
    EXPECT_NE(AnalyticsLogManager::Current().sdks().metrics, nullptr);
    EXPECT_NE(ShopServices::purchase(), nullptr);
    EXPECT_EQ(IPlayStarter::current(), &PlayLogic::Instance()) << "the lobby's Play starts a round";
    // The ad unit id is set on the main component, and start-up hands it on to the ads manager.
    EXPECT_EQ(AdsManager::Instance().rewardedAdUnitId, main->rewardedAdUnitId);
    // Written on the manager and read back through the round records' interface, which shows that
    // the interface forwards to this very manager. The 7 has no meaning beyond being recognisable.
    AchievementManager::Instance().nearlyMaxCount = 7;
    EXPECT_EQ(RoundRecordServices::achievements().nearlyMaxCount(), 7)
        << "saved rounds restore the real scores";

    scene().BroadcastQuit();
    EXPECT_EQ(AnalyticsLogManager::Current().sdks().metrics, nullptr);
    EXPECT_EQ(ShopServices::purchase(), nullptr);
    // The same write after the quit must not show through the interface, since the link to the
    // manager was cut with the run.
    AchievementManager::Instance().nearlyMaxCount = 8;
    EXPECT_NE(RoundRecordServices::achievements().nearlyMaxCount(), 8);
    // The manager outlives the run, so the mark is cleared for whatever test comes next.
    AchievementManager::Instance().nearlyMaxCount = 0;
}

TEST_F(GameMainTest, NotificationsAreScheduledOnlyWhileTheGameIsInTheBackground) {
    const std::filesystem::path file = dataDir / "notifications.jsonl";
    // The notifications of the file, as (title, fire time in Unix milliseconds).
    auto scheduled = [&file] {
        std::vector<std::pair<std::string, std::int64_t>> lines;
        // A file that does not exist gives a stream that reads nothing, and so an empty list.
        std::ifstream in(file);
        // Each line is a JSON object of its own. Malformed text or a missing key throws, which
        // fails the test.
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            EXPECT_EQ(json.at("channel"), "channel_common");
            lines.emplace_back(json.at("title"), json.at("fire_time_ms"));
        }
        return lines;
    };
    Frames(1);
    // Starting the game schedules nothing; the file appears only after the pause.
    EXPECT_FALSE(std::filesystem::exists(file));
    app->NotifyPause(true);
    Frames(1);
    // A new player: a reminder a day to the end of the first week, then the twelve standing ones.
    const auto lines = scheduled();
    // Stops here on a mismatch, because the checks below index the first two entries. The standing
    // ones are counted from their table, so that table can grow without a change here.
    ASSERT_EQ(lines.size(), 6u + NotificationUtil::notiDays.size());
    EXPECT_FALSE(lines.front().first.empty());
    // 24 x 60 x 60 x 1000 = 86,400,000 milliseconds.
    EXPECT_EQ(lines[1].second - lines[0].second, 86'400'000) << "a day apart, at the same time of day";
    app->NotifyPause(false);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "cleared when the player is back";

    // With the setting off, the same pause leaves no file behind. The switch is turned on again at
    // the end because the settings are shared.
    GameSetting::Instance().SetEnableNotification(false);
    app->NotifyPause(true);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(file));
    app->NotifyPause(false);
    GameSetting::Instance().SetEnableNotification(true);
}

TEST_F(GameMainTest, AGameResetReinitialisesOnlyTheGameWeightManager) {
    Frames(1);
    ManagerLogic& managers = GameLogic::Instance().managerLogic();
    // A copy, not a reference: the live list shrinks and grows below, and this snapshot is what it
    // is compared with.
    const std::vector<ManagerBase*> inited = managers.managerInitedList();
    GameLogic::Instance().OnInit(LogicWeight::GAME);
    EXPECT_EQ(managers.managerInitedList(), inited) << "nobody is initialised twice";

    GameLogic::Instance().OnReset(LogicWeight::GAME);
    // One less than before, so a single manager was reset, and the next check tells which one.
    EXPECT_EQ(managers.managerInitedList().size(), inited.size() - 1);
    EXPECT_FALSE(AchievementSystemManager::Instance().isInit());
    GameLogic::Instance().OnInit(LogicWeight::GAME);
    // An initialised manager is appended to the end of the list. The order comes out unchanged
    // only because the one that was reset stood last before.
    EXPECT_EQ(managers.managerInitedList(), inited) << "the achievements were last already";
    EXPECT_TRUE(AchievementSystemManager::Instance().isInit());
}

}  // namespace
}  // namespace quell
