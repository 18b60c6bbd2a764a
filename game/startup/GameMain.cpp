#include "game/startup/GameMain.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/procedure/ProcedureManager.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/scene/SafeCall.h"
#include "engine/storage/SaveFiles.h"
#include "game/startup/GameLogic.h"
#include "game/startup/StandInServices.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr std::string_view kPrivacyKey = "privacyPanel";

}  // namespace

GameMain::GameMain()
    : standInServices_(std::make_unique<StandInServices>()),
      pages_(UIPageManager::Instance().pageOpener()),
      startup_(engine::Ref<IStartupServices>::FromInterface(standInServices_.get(), standInServices_.get())),
      binding_(engine::Ref<IBindingServices>::FromInterface(standInServices_.get(), standInServices_.get())) {
}

GameMain::~GameMain() = default;

void GameMain::Awake() {
    gameObject().SetDontDestroyOnLoad(true);
    if (engine::Application* app = engine::Application::Current()) {
        app->runInBackground = true;
        PlayerPrefs::Open(app->persistentDataPath());
    }
    QLog::Init("Error", "Info|Warning|Error|Assert|Exception|EngineException|Debug", "-1");
    QLog::Log(LogTag::Core, "Game Start");
}

void GameMain::Start() {
    if (engine::GameObject* loading = LoadingObj.get()) loading->SetActive(true);

    GameLogic& logic = GameLogic::Instance();
    logic.SetRoot(engine::Ref<engine::Component>(this));
    ProcedureManager& procedures = ProcedureManager::Instance();
    procedures.SetPageOpener(pages_);
    procedures.SetStartupServices(startup_);
    procedures.SetBindingServices(binding_);
    procedures.SetGameEntry(engine::Ref<IGameEntry>::FromInterface(this, this));
    if (engine::Application* app = engine::Application::Current()) {
        // The conversion flag of the save files lives in the stored preferences.
        StorageManager::Instance().Attach(std::make_unique<engine::SaveFiles>(app->persistentDataPath()),
                                          PlayerPrefs::preferences());
    }
    // Read by the audio manager when it initialises, after the settings have loaded.
    AudioManager::Instance().SetSettings(&GameSetting::Instance());
    managersStarted_ = true;
    logic.OnStartup();
    UIPageManager::Instance().InitAsset();

    if (engine::Application* app = engine::Application::Current()) {
        app->keepScreenOn = true;
        app->multiTouchEnabled = false;
        app->runInBackground = true;
    }
    OpenPage("BGPanel");
    OpenPage("LobbyPanel");
    AudioManager::Instance().PlayMusic(AudioConst::BACKGROUND, true);
    procedures.Launcher();
}

void GameMain::Update() {
    QLog::Tick();
    GameLogic::Instance().OnUpdate();
}

void GameMain::LateUpdate() {
    GameLogic::Instance().OnLateTick();
}

void GameMain::OnApplicationPause(bool paused) {
    GameLogic::Instance().OnPause(paused);
}

void GameMain::OnApplicationFocus(bool focused) {
    GameLogic::Instance().OnFocus(focused);
}

void GameMain::OnApplicationQuit() {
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
        managersStarted_ = false;
        GameLogic::Instance().OnQuit();
        // The storage manager outlives the run; it must not keep this run's files and preferences.
        StorageManager::Instance().Attach(nullptr, nullptr);
    }
    PlayerPrefs::Close();
    QLog::Flush();
}

void GameMain::EnterGame() {
    CheckPrivacy();
    engine::SafeCall("OnInitFinished", [] { EventManager::TriggerEvent("OnInitFinished"); });
}

void GameMain::CheckPrivacy() {
    if (PlayerPrefs::GetInt(kPrivacyKey, 0) == 0) OpenPage("PrivacyPanel");
}

void GameMain::HandleGroup() {
    UserDataManager::Instance().groupId = UserDataManager::GetGroup();
}

void GameMain::OpenPage(std::string_view pageId) {
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage(pageId, {});
    else
        QLog::Error("GameMain: no page opener for {0}", pageId);
}

}  // namespace quell
