/*
 * Fills the stage machine with one state object per stage, each bound to this machine.
 */
#include "game/startup/GameStageManager.h"

#include <memory>

#include "game/startup/GameStages.h"

namespace quell {

GameStageManager::GameStageManager() {
    InitState();
}

void GameStageManager::InitState() {
    // The base is set up with its comparer before any state is added.
    FsmControllerBase::InitState(StageTypeComparer());
    AddState(EStageType::AppStart, std::make_unique<StageAppStart>(*this));
    AddState(EStageType::Enter, std::make_unique<StageEnter>(*this));
    AddState(EStageType::Game, std::make_unique<StageGame>(*this));
    AddState(EStageType::Quit, std::make_unique<StageQuit>(*this));
}

}  // namespace quell
