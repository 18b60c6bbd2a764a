/*
 * Passes application lifecycle calls on to the manager logic and the proxy logic it owns. Startup,
 * init, reset, pause, focus and quit reach both, managers before proxies; the root, the ticks and
 * the scene changes go to the managers only.
 */
#include "game/startup/GameLogic.h"

#include "game/startup/GameManagers.h"
#include "game/startup/GameTimer.h"

namespace quell {

GameLogic::GameLogic()
    : managerLogic_(std::make_unique<ManagerLogic>()), proxyLogic_(std::make_unique<ProxyLogic>()) {
    // The managers run on the game's clock, which the game may slow down or stop.
    managerLogic_->SetDeltaTimeSource(&GameTimer::ScaledDeltaTime);
}

void GameLogic::SetRoot(engine::Ref<engine::Component> component) {
    // Copy first, move second: in the other order root could be assigned from an emptied
    // reference.
    root = component;
    managerLogic_->SetRoot(std::move(component));
}

void GameLogic::OnStartup() {
    // Registration comes first so that the GAME init pass finds the managers in place; the proxies
    // start up after that pass.
    RegisterGameManagers(*managerLogic_);
    managerLogic_->OnInit(LogicWeight::GAME);
    proxyLogic_->OnStartup();
}

void GameLogic::OnInit(LogicWeight weight) {
    managerLogic_->OnInit(weight);
    proxyLogic_->OnInit(weight);
}

void GameLogic::OnReset(LogicWeight weight) {
    managerLogic_->OnReset(weight);
    proxyLogic_->OnReset(weight);
}

void GameLogic::OnPause(bool paused) {
    managerLogic_->OnPause(paused);
    proxyLogic_->OnPause(paused);
}

void GameLogic::OnFocus(bool focus) {
    managerLogic_->OnFocus(focus);
    proxyLogic_->OnFocus(focus);
}

void GameLogic::OnUpdate() {
    managerLogic_->OnUpdate();
}

void GameLogic::OnLateTick() {
    managerLogic_->OnLateTick();
}

void GameLogic::OnPhysicsTick() {
    managerLogic_->OnPhysicsTick();
}

void GameLogic::OnExitScene() {
    managerLogic_->OnExitScene();
}

void GameLogic::OnEnterScene() {
    managerLogic_->OnEnterScene();
}

void GameLogic::OnQuit() {
    managerLogic_->OnDestroy();
    proxyLogic_->OnShutdown();
}

}  // namespace quell
