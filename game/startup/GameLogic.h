#pragma once

#include <memory>

#include "core/manager/LogicWeight.h"
#include "core/manager/ManagerLogic.h"
#include "core/singleton/PlainSingleton.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

// The game's manager layer for the whole run: the main component as root and the manager driver,
// which registers the game's managers in their fixed order and passes them the frame's work.
class GameLogic : public PlainSingleton<GameLogic> {
public:
    GameLogic();

    // The game's main component; managers put their scene objects under its object.
    engine::Ref<engine::Component> root;

    ManagerLogic& managerLogic() { return *managerLogic_; }

    void SetRoot(engine::Ref<engine::Component> component);
    // Registers every manager of the game, then initialises them all.
    void OnStartup();
    void OnInit(LogicWeight weight);
    void OnReset(LogicWeight weight);
    void OnPause(bool paused);
    void OnFocus(bool focus);
    void OnUpdate();
    void OnLateTick();
    void OnPhysicsTick();
    void OnExitScene();
    void OnEnterScene();
    // Shuts every manager down, last registered first.
    void OnQuit();

private:
    std::unique_ptr<ManagerLogic> managerLogic_;
};

}  // namespace quell
