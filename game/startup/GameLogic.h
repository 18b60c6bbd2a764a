#pragma once

#include <memory>

#include "core/manager/LogicWeight.h"
#include "core/manager/ManagerLogic.h"
#include "core/singleton/PlainSingleton.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "services/network/proxies/ProxyLogic.h"

namespace quell {

// The game's manager layer for the whole run: the main component as root, the manager driver,
// which registers the game's managers in their fixed order and passes them the frame's work, and
// the proxy registry, whose steps follow the managers'.
class GameLogic : public PlainSingleton<GameLogic> {
public:
    GameLogic();

    // The game's main component; managers put their scene objects under its object.
    engine::Ref<engine::Component> root;

    ManagerLogic& managerLogic() { return *managerLogic_; }
    ProxyLogic& proxyLogic() { return *proxyLogic_; }

    void SetRoot(engine::Ref<engine::Component> component);
    // Registers every manager of the game, initialises them all, then starts the proxies.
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
    // Shuts every manager down, last registered first, then the proxies.
    void OnQuit();

private:
    std::unique_ptr<ManagerLogic> managerLogic_;
    std::unique_ptr<ProxyLogic> proxyLogic_;
};

}  // namespace quell
