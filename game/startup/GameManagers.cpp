#include "game/startup/GameManagers.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/procedure/ProcedureManager.h"
#include "data/storage/StorageManager.h"

namespace quell {

// The order is fixed: each manager may use the ones registered before it from its OnInit. The
// managers not built yet keep their places in the comments until they are.
void RegisterGameManagers(ManagerLogic& logic) {
    // The social-login manager is initialised first.
    logic.RegisterManager(&StorageManager::Instance(), LogicWeight::SYSTEM);
    // GameSetting
    logic.RegisterManager(&ProcedureManager::Instance(), LogicWeight::SYSTEM);
    // AssetSystem, AssetManager, TableDataManager
    logic.RegisterManager(&ObjectPoolManager::Instance(), LogicWeight::SYSTEM);
    // UIPageManager, EffectManager, AudioManager, DotManager, UserDataManager, PlayLogic,
    // AchievementManager, ItemsManager, ChallengeManager, DailyChallengeManager
    // The ad SDK wrapper is initialised here.
    // AdManager, TimeManager, NetworkManager, LoginManager, VideoManager, RemoteConfigHandleManager
    // AchievementSystemManager, with weight GAME
}

}  // namespace quell
