/*
 * Hands the manager singletons to the driver in dependency order, without initialising them. Two
 * SDK wrappers, Facebook and AdsManager, are not registered but initialised on the spot, at their
 * place in the sequence. Since shutdown runs last registered first, a position here sets both when
 * a manager starts and how long it outlasts the others.
 */
#include "game/startup/GameManagers.h"

#include "core/assets/AssetManager.h"
#include "core/assets/AssetSystem.h"
#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/procedure/ProcedureManager.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/time/TimeManager.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/ItemsManager.h"
#include "game/rules/EffectManager.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoManager.h"
#include "services/analytics/DotManager.h"
#include "services/network/FacebookManager.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "services/remote/RemoteConfigHandleManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

// The order is fixed: each manager may use the ones registered before it from its OnInit. The
// managers not built yet keep their places in the comments until they are.
void RegisterGameManagers(ManagerLogic& logic) {
    // Runs before any manager is registered, so it cannot count on one having been initialised.
    LoomFramework::FacebookManager::Instance().Init();
    // First in and therefore last out: the managers below may use storage from their OnInit and
    // still find it during their own shutdown.
    logic.RegisterManager(&StorageManager::Instance(), LogicWeight::SYSTEM);
    // Must stay ahead of AudioManager, which reads the settings when it initialises.
    logic.RegisterManager(&GameSetting::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ProcedureManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&AssetSystem::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&Wend::AssetManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&TableDataManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ObjectPoolManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&UIPageManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&EffectManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&AudioManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&DotManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&UserDataManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&PlayLogic::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&AchievementManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ItemsManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ChallengeManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&DailyChallengeManager::Instance(), LogicWeight::SYSTEM);
    // Takes effect during registration, before the registered managers get their OnInit. The ad
    // unit ids follow later, from GameMain::Start.
    AdsManager::Instance().Init();
    logic.RegisterManager(&AdManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&TimeManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&NetworkManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&LoginManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&VideoManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&LoomFramework::RemoteConfigHandleManager::Instance(), LogicWeight::SYSTEM);
    // The one manager with the GAME weight, so a GameLogic::OnInit or OnReset call can address it
    // apart from the SYSTEM ones. Being last, it is the first to shut down.
    logic.RegisterManager(&AchievementSystemManager::Instance(), LogicWeight::GAME);
}

}  // namespace quell
