#pragma once

#include <memory>
#include <string>

#include "core/procedure/IBindingServices.h"
#include "core/procedure/IGameEntry.h"
#include "core/procedure/IPageOpener.h"
#include "core/procedure/IStartupServices.h"
#include "core/singleton/MonoSingleton.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace quell {

class DesktopStore;
class PaymentManager;
class GameDotView;
class NetworkServices;

// The game's main component, on the scene object "GameMain" whose child "UIRoot" holds the UI.
// At creation it sets up logging and the stored preferences; when the scene starts it builds the
// manager layer with the analytics, store and record services, opens the first pages and runs the
// start-up procedure, which ends in EnterGame. Each frame it ticks the logging library and the
// managers; it relays late updates, pause, focus and quit to them, and keeps local notifications
// scheduled only while the game is in the background.
class GameMain : public MonoSingleton<GameMain>, public IGameEntry {
public:
    // The ad units handed to the ad SDK wrapper at start-up.
    std::string interstitialAdUnitId = "70c2e9b4a6f1358d";
    std::string rewardedAdUnitId = "d6b3a0f7e2c49518";
    std::string bannerAdUnitId = "3b07f6a2c9e0d4b1";
    // Shown as the scene starts, when set.
    engine::Ref<engine::GameObject> LoadingObj;

    GameMain();
    ~GameMain() override;

    // What start-up opens pages with (the page manager unless a test sets another) and calls
    // services through (the SDK bridge and the game server's jobs unless a test sets others). Read
    // when the scene starts.
    void SetPageOpener(engine::Ref<IPageOpener> pages) { pages_ = std::move(pages); }
    void SetStartupServices(engine::Ref<IStartupServices> services) { startup_ = std::move(services); }
    void SetBindingServices(engine::Ref<IBindingServices> services) { binding_ = std::move(services); }
    const engine::Ref<IPageOpener>& pageOpener() const { return pages_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The end of start-up: the privacy notice while the player has not accepted it, then
    // "OnInitFinished".
    void EnterGame() override;
    void CheckPrivacy();
    // Takes the player's stored test group as the user data's group (for the developer panel).
    void HandleGroup();

private:
    void OpenPage(std::string_view pageId);
    void Shutdown();

    // Hands the run's services to the managers, which keep them until Shutdown.
    void InstallServices();
    void UninstallServices();

    std::unique_ptr<NetworkServices> networkServices_;
    std::unique_ptr<DesktopStore> store_;
    // The shop widgets buy through it; it buys from the store.
    std::unique_ptr<PaymentManager> payments_;
    std::unique_ptr<GameDotView> dotView_;
    engine::Ref<IPageOpener> pages_;
    engine::Ref<IStartupServices> startup_;
    engine::Ref<IBindingServices> binding_;
    bool managersStarted_ = false;
};

}  // namespace quell
