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
#include "ui/pages/UIPageManager.h"

namespace quell {

// The order is fixed: each manager may use the ones registered before it from its OnInit. The
// managers not built yet keep their places in the comments until they are.
void RegisterGameManagers(ManagerLogic& logic) {
    // The social-login manager is initialised first.
    logic.RegisterManager(&StorageManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&GameSetting::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ProcedureManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&AssetSystem::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&Wend::AssetManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&TableDataManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&ObjectPoolManager::Instance(), LogicWeight::SYSTEM);
    logic.RegisterManager(&UIPageManager::Instance(), LogicWeight::SYSTEM);
    // EffectManager
    logic.RegisterManager(&AudioManager::Instance(), LogicWeight::SYSTEM);
    // DotManager
    logic.RegisterManager(&UserDataManager::Instance(), LogicWeight::SYSTEM);
    // PlayLogic, AchievementManager, ItemsManager, ChallengeManager, DailyChallengeManager
    // The ad SDK wrapper is initialised here.
    // AdManager
    logic.RegisterManager(&TimeManager::Instance(), LogicWeight::SYSTEM);
    // NetworkManager, LoginManager, VideoManager, RemoteConfigHandleManager
    // AchievementSystemManager, with weight GAME
}

}  // namespace quell
