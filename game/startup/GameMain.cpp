/*
 * Brings the game up and takes it down around the manager layer. Construction creates the service
 * objects, Awake opens logging and the preferences, and Start hands the services to the managers
 * before GameLogic starts them, then opens the first pages and launches the procedure. Frame,
 * pause and focus callbacks are passed on to GameLogic. Quit and destroy both end in Shutdown,
 * where managersStarted_ keeps the managers from being taken down twice.
 */
#include "game/startup/GameMain.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/procedure/ProcedureManager.h"
#include "data/records/RoundRecordServices.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "data/time/TimeManager.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/scene/SafeCall.h"
#include "engine/sdk/DesktopRemoteConfig.h"
#include "engine/storage/SaveFiles.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/startup/GameDotView.h"
#include "game/startup/GameLogic.h"
#include "game/startup/InventoryAwards.h"
#include "game/startup/PageOpenerRelay.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/DotManager.h"
#include "services/analytics/DotManagerReporter.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkServices.h"
#include "services/platform/BasePlatform.h"
#include "services/platform/NotificationUtil.h"
#include "services/remote/RemoteConfigHandleManager.h"
#include "services/remote/TenjinManager.h"
#include "services/store/DesktopStore.h"
#include "services/store/PaymentManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/shop/ShopServices.h"

namespace quell {

namespace {

constexpr std::string_view kPrivacyKey = "privacyPanel";

// The board's and the settings' vibration goes to the installed platform bridge.
PlatformVibrator g_vibrator;

}  // namespace

// Members initialise in declaration order, so store_ must stay declared before payments_, which is
// built on it. One NetworkServices object stands behind both startup_ and binding_.
GameMain::GameMain()
    : networkServices_(std::make_unique<NetworkServices>()),
      store_(std::make_unique<DesktopStore>()),
      payments_(std::make_unique<PaymentManager>(
          engine::Ref<IPurchaseService>::FromInterface(store_.get(), store_.get()))),
      dotView_(std::make_unique<GameDotView>()),
      pages_(UIPageManager::Instance().pageOpener()),
      startup_(engine::Ref<IStartupServices>::FromInterface(networkServices_.get(), networkServices_.get())),
      binding_(engine::Ref<IBindingServices>::FromInterface(networkServices_.get(), networkServices_.get())) {
}

// Defined here because the header only forward-declares the service classes, and unique_ptr needs
// their full types to delete them.
GameMain::~GameMain() = default;

void GameMain::Awake() {
    gameObject().SetDontDestroyOnLoad(true);
    // Without a current application the preferences are not opened and the component carries on.
    if (engine::Application* app = engine::Application::Current()) {
        app->runInBackground = true;
        PlayerPrefs::Open(app->persistentDataPath());
    }
    QLog::Init("Error", "Info|Warning|Error|Assert|Exception|EngineException|Debug", "-1");
    QLog::Log(LogTag::Core, "Game Start");
}

// The order matters: the procedure manager gets its services, storage its files and the managers
// their hooks before OnStartup initialises them, and the launcher runs last, once the first pages
// are open.
void GameMain::Start() {
    if (engine::GameObject* loading = LoadingObj.get()) loading->SetActive(true);

    GameLogic& logic = GameLogic::Instance();
    logic.SetRoot(engine::Ref<engine::Component>(this));
    ProcedureManager& procedures = ProcedureManager::Instance();
    // These three are handed over once, here; a setter called on GameMain after Start does not
    // reach the procedure manager.
    procedures.SetPageOpener(pages_);
    procedures.SetStartupServices(startup_);
    procedures.SetBindingServices(binding_);
    procedures.SetGameEntry(engine::Ref<IGameEntry>::FromInterface(this, this));
    if (engine::Application* app = engine::Application::Current()) {
        // The conversion flag of the save files lives in the stored preferences.
        StorageManager::Instance().Attach(std::make_unique<engine::SaveFiles>(app->persistentDataPath()),
                                          PlayerPrefs::preferences());
        StorageManager::Instance().WriteAtFrameEnd(*app);
    }
    // Read by the audio manager when it initialises, after the settings have loaded.
    AudioManager::Instance().SetSettings(&GameSetting::Instance());
    InstallServices();
    // Raised before OnStartup, so that a Shutdown after a start-up cut short still runs OnQuit and
    // UninstallServices.
    managersStarted_ = true;
    logic.OnStartup();
    UIPageManager::Instance().InitAsset();

    if (engine::Application* app = engine::Application::Current()) {
        app->keepScreenOn = true;
        app->multiTouchEnabled = false;
        app->runInBackground = true;
    }
    // Goes through pages_, so an opener set before Start receives these pages instead of the page
    // manager.
    OpenPage("BGPanel");
    OpenPage("LobbyPanel");
    AudioManager::Instance().PlayMusic(AudioConst::BACKGROUND, true);
    // The launch check comes before the pending reminders are cleared.
    NotificationUtil::CheckStartByNotification();
    NotificationUtil::UnScheduleAll();
    AdsManager::Instance().InitAdUnits(interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId);
    procedures.Launcher();
}

// Hooks passed as unique_ptr change owner, while g_vibrator, dotView_ and payments_ stay owned on
// this side and are only lent. A hook added here needs its counterpart in UninstallServices.
void GameMain::InstallServices() {
    // Before any manager starts: the analytics manager's first events already go to the SDKs.
    if (engine::Application* app = engine::Application::Current()) {
        AnalyticsLogManager::Install(
            std::make_unique<AnalyticsLogManager>(AnalyticsSdks::Desktop(app->persistentDataPath())));
        BasePlatform::Install(
            std::make_unique<DesktopPlatform>(PlatformServices::Desktop(app->persistentDataPath())));
        LoomFramework::RemoteConfigHandleManager::Instance().SetSdk(
            std::make_unique<engine::DesktopRemoteConfig>(app->persistentDataPath() /
                                                          engine::DesktopRemoteConfig::kFileName));
    }
    // The remote values are fetched once the metrics service is ready.
    AnalyticsLogManager::Current().SetRemoteConfigStarter(
        [] { LoomFramework::RemoteConfigHandleManager::InitRemoteConfig(); });
    // The returned instance is not used; the call is there for what the first access does.
    TenjinManager::Instance();
    AudioManager::Instance().SetVibrator(&g_vibrator);
    DotManager::Instance().SetGameView(dotView_.get());
    GameSetting::Instance().SetDotReporter(std::make_unique<DotManagerReporter>());
    TimeManager::Instance().SetRoundCounter(&DotManager::Instance().roundCounter());
    TimeManager::Instance().SetUploader(&LoginManager::Instance());
    AchievementSystemManager::Instance().SetPageOpener(std::make_unique<PageOpenerRelay>(pages_));
    AchievementSystemManager::Instance().SetAwards(std::make_unique<InventoryAwards>());
    AdManager::Instance().SetPageOpener(pages_);
    // The shop gets the payment manager, not the store, so its purchases pass through payments_ on
    // their way to store_.
    ShopServices::SetPurchaseService(
        engine::Ref<IPurchaseService>::FromInterface(payments_.get(), payments_.get()));
    RoundRecordServices::SetDailyChallenges(&DailyChallengeManager::Instance());
    DifficultyRegulationManager::InstallRoundService();
}

// Clears the hooks in the reverse of the order in which InstallServices sets them, analytics last.
// The lent pointers must be gone before this component's members are destroyed, because the
// singletons holding them can live longer.
void GameMain::UninstallServices() {
    RoundRecordServices::SetDifficulty(nullptr);
    RoundRecordServices::SetDailyChallenges(nullptr);
    ShopServices::SetPurchaseService({});
    AdManager::Instance().SetPageOpener({});
    AchievementSystemManager::Instance().SetAwards(nullptr);
    AchievementSystemManager::Instance().SetPageOpener(nullptr);
    TimeManager::Instance().SetUploader(nullptr);
    TimeManager::Instance().SetRoundCounter(nullptr);
    GameSetting::Instance().SetDotReporter(nullptr);
    DotManager::Instance().SetGameView(nullptr);
    AudioManager::Instance().SetVibrator(nullptr);
    LoomFramework::RemoteConfigHandleManager::Instance().SetSdk(nullptr);
    BasePlatform::Install(nullptr);
    AnalyticsLogManager::Install(nullptr);
}

void GameMain::Update() {
    // Logging ticks before the managers do their work of the same frame.
    QLog::Tick();
    GameLogic::Instance().OnUpdate();
}

void GameMain::LateUpdate() {
    GameLogic::Instance().OnLateTick();
}

// The managers hear of the change first. Leaving with notifications disabled schedules nothing,
// while coming back clears the reminders whatever the setting says.
void GameMain::OnApplicationPause(bool paused) {
    GameLogic::Instance().OnPause(paused);
    // Reminders are for a player who is away; back in the game they would only interrupt.
    if (!paused)
        NotificationUtil::UnScheduleAll();
    else if (GameSetting::Instance().EnableNotification())
        NotificationUtil::ScheduleAll();
}

void GameMain::OnApplicationFocus(bool focused) {
    GameLogic::Instance().OnFocus(focused);
}

void GameMain::OnApplicationQuit() {
    MonoSingletonCreator::NotifyApplicationQuit();  // managers shutting down may not create singletons
    // A later OnDestroy calls Shutdown again; by then the flag is down, so only the closing of the
    // preferences and the log flush repeat.
    Shutdown();
    MonoSingleton::OnApplicationQuit();
}

void GameMain::OnDestroy() {
    // A scene torn down without a quit still shuts the managers down and keeps the preferences.
    Shutdown();
    MonoSingleton::OnDestroy();
}

void GameMain::Shutdown() {
    if (managersStarted_) {
        // Lowered before the teardown starts, so a nested call cannot run it a second time.
        managersStarted_ = false;
        // The managers shut down while their services are still installed; swapping these two
        // calls would take the services away from under them.
        GameLogic::Instance().OnQuit();
        UninstallServices();
        // The storage manager outlives the run; it must not keep this run's files and preferences.
        StorageManager::Instance().Attach(nullptr, nullptr);
    }
    // Outside the condition because Awake opens the preferences even if Start never runs. It
    // follows the teardown, so managers can still write preferences while quitting.
    PlayerPrefs::Close();
    QLog::Flush();
}

// The privacy page does not hold anything up: the event is triggered right after the page is asked
// for, without waiting for an answer.
void GameMain::EnterGame() {
    CheckPrivacy();
    engine::SafeCall("OnInitFinished", [] { EventManager::TriggerEvent("OnInitFinished"); });
}

void GameMain::CheckPrivacy() {
    // A missing key reads as 0 and opens the page, as on a first run; a stored 1 skips it.
    if (PlayerPrefs::GetInt(kPrivacyKey, 0) == 0) OpenPage("PrivacyPanel");
}

void GameMain::HandleGroup() {
    UserDataManager::Instance().groupId = UserDataManager::GetGroup();
}

// With no opener the page is skipped and logged as an error, and the caller goes on.
void GameMain::OpenPage(std::string_view pageId) {
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage(pageId, {});
    else
        QLog::Error("GameMain: no page opener for {0}", pageId);
}

}  // namespace quell
