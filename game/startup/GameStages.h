/*
 * Defines the states that GameStageManager registers; each passes its own stage key and the
 * machine to the shared base.
 */
#pragma once

#include <any>

#include "core/fsm/FsmStateBase.h"
#include "game/startup/EStageType.h"

namespace quell {

using GameStageBase = FsmStateBase<EStageType>;

// Announces the start and moves on to Enter at its first update.
class StageAppStart : public GameStageBase {
public:
    // The key given to the base must match the one used in AddState.
    explicit StageAppStart(FsmControllerBase<EStageType>& machine)
        : GameStageBase(EStageType::AppStart, machine) {}
    void Enter(const std::any& userData) override;
    void Update(float dt) override;
};

// Adds no behaviour, so leaving this stage has to be requested from outside.
class StageEnter : public GameStageBase {
public:
    explicit StageEnter(FsmControllerBase<EStageType>& machine) : GameStageBase(EStageType::Enter, machine) {}
};

class StageGame : public GameStageBase {
public:
    explicit StageGame(FsmControllerBase<EStageType>& machine) : GameStageBase(EStageType::Game, machine) {}
};

class StageQuit : public GameStageBase {
public:
    explicit StageQuit(FsmControllerBase<EStageType>& machine) : GameStageBase(EStageType::Quit, machine) {}
};

}  // namespace quell
