/*
 * Owns the running round from its start to its replacement or the manager's end. A start picks a
 * controller by game type, makes it current and then initialises and starts it; after that the
 * frame tick, item use and the return to the lobby are passed on to it, and are ignored while
 * there is none. While the manager lives it is also the starter behind the lobby's play button,
 * through IPlayStarter.
 */
#include "game/startup/PlayLogic.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerChain.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/controllers/GameControllerShape.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/analytics/DotManager.h"

namespace quell {

// Constructor and destructor are defaulted here because the header only forward-declares
// BaseGameController, and the unique_ptr members need the complete type to destroy it.
PlayLogic::PlayLogic() = default;

PlayLogic::~PlayLogic() = default;

void PlayLogic::OnInit() {
    Manager::OnInit();
    IPlayStarter::SetCurrent(this);
}

void PlayLogic::OnDestroy() {
    // Cleared only if it still points here, so a starter that someone else has set since stays in
    // place.
    if (IPlayStarter::current() == this) IPlayStarter::SetCurrent(nullptr);
    controller.reset();
    previousController_.reset();
    currentType = GameType::None;
    Manager::OnDestroy();
}

void PlayLogic::Init(const DailyData* data) {
    const GameType gameType = data ? static_cast<GameType>(data->gameType) : GameType::MainGame;
    std::unique_ptr<BaseGameController> next = GetGameController(gameType);
    if (!next) return;

    const GameType previous = currentType;
    currentType = gameType;
    // The replaced round's delayed calls may still be pending; it is kept, no longer ticked,
    // until the next round start replaces it in turn.
    previousController_ = std::move(controller);
    controller = std::move(next);
    // The new controller is already the current one at this point, so code that asks for
    // Controller() or CurrentType() during OnGameInit or OnGameStart gets the new round, not the
    // old.
    controller->SetGameType(gameType);
    controller->OnGameInit();
    // True when the mode differs from the one before: a second main-game round in a row passes
    // false.
    controller->OnGameStart(gameType != previous);
}

// Modes without a case of their own, the main game among them, get the normal controller, so the
// result is never null.
std::unique_ptr<BaseGameController> PlayLogic::GetGameController(GameType type) {
    switch (type) {
        case GameType::Mini_TimeLimit:
            return std::make_unique<GameControllerTimeLimit>();
        case GameType::Mini_Crowded:
            return std::make_unique<GameControllerCrowded>();
        case GameType::Mini_Shape:
            return std::make_unique<GameControllerShape>();
        case GameType::Mini_Collect:
            return std::make_unique<GameControllerCollect>();
        case GameType::Mini_OverMax:
            return std::make_unique<GameControllerOverMax>();
        case GameType::Mini_Chain:
            return std::make_unique<GameControllerChain>();
        default:
            return std::make_unique<GameControllerNormal>();
    }
}

void PlayLogic::StartGameMain() {
    EventManager::TriggerEvent(ON_ENTER_GAME);
    Init(nullptr);
    DotManager& dot = DotManager::Instance();
    // Cleared only after Init, so the round's initialisation and start still see the first-play
    // flag as it was.
    if (dot.isFirstPlay) dot.isFirstPlay = false;
}

void PlayLogic::OnUpdate(float dt) {
    if (controller) controller->OnUpdate(dt);
}

void PlayLogic::RemoveToLobby() {
    if (!controller) return;
    // Set before the call, so the controller's own RemoveToLobby can already rely on it.
    controller->leftToLobby = true;
    controller->RemoveToLobby();
}

// A null controller is accepted: it leaves no current round and sets the mode to None. The
// replaced controller is kept as in Init, and the one kept before it is destroyed.
void PlayLogic::SetController(std::unique_ptr<BaseGameController> next) {
    previousController_ = std::move(controller);
    controller = std::move(next);
    currentType = controller ? controller->gameType() : GameType::None;
}

void PlayLogic::RecordItemUsed(EPropType propType, int useCount) {
    if (controller) controller->RecordItemUsed(static_cast<int>(propType), useCount);
}

// With NowOverMaxIndex at 1, an over-max round reports 1 + 63 = 64; every other mode reports its
// enum value.
int PlayLogic::GetReallyCurrentGameType() const {
    // Analytics tells the three over-max challenges apart.
    if (currentType == GameType::Mini_OverMax) return DailyChallengeManager::Instance().NowOverMaxIndex + 63;
    return static_cast<int>(currentType);
}

}  // namespace quell
