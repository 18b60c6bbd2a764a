#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "core/fsm/FsmStateMonoBase.h"
#include "core/fsm/IFsmController.h"
#include "core/log/QLog.h"
#include "core/text/ToText.h"
#include "engine/scene/Component.h"

namespace quell {

// The component form of the state machine. A derived class fills `allStates` itself after
// InitState; there is no default state. Unlike FsmControllerBase, the new state's first Update
// runs while the switch is still in progress, so a switch requested from it is refused.
template <class T>
class FsmControllerBaseMono : public engine::Component, public IFsmController<T> {
public:
    void InitState() override;
    // Throws std::out_of_range for a key that has no state.
    FsmStateMonoBase<T>* GetState(T key) const override { return allStates.at(key).get(); }
    FsmStateMonoBase<T>* GetCurrentState() const override { return currentState; }
    T GetCurrrentStateType() const { return currentState ? currentState->GetStateType() : T{}; }
    bool Switching() const { return switching; }

    // False for a key that has no state; otherwise switches and gives true.
    bool TrySwitchState(T key, std::any userData = {});
    // False, with a log line, while a switch is under way and for a key that has no state.
    bool SwitchState(T key, std::any userData = {}) override;
    bool SwitchStateImmediately(T key, std::any userData = {}) override;
    void UpdateState(float dt) override;

protected:
    FsmStateMonoBase<T>* currentState = nullptr;
    FsmStateMonoBase<T>* targetState = nullptr;
    FsmStateMonoBase<T>* lastState = nullptr;
    bool switching = false;
    std::unordered_map<T, std::unique_ptr<FsmStateMonoBase<T>>> allStates;

private:
    T targetKey_{};
    // States dropped by a later InitState stay alive: the machine may still point at them.
    std::vector<std::unique_ptr<FsmStateMonoBase<T>>> retired_;
};

// ---- template definitions

template <class T>
void FsmControllerBaseMono<T>::InitState() {
    for (auto& [key, state] : allStates) retired_.push_back(std::move(state));
    allStates.clear();
}

template <class T>
bool FsmControllerBaseMono<T>::TrySwitchState(T key, std::any userData) {
    if (!allStates.contains(key)) return false;
    SwitchState(key, std::move(userData));
    return true;
}

template <class T>
bool FsmControllerBaseMono<T>::SwitchState(T key, std::any userData) {
    if (switching) {
        QLog::Error("fsm is switching state, please don't do that again~!~!~!");
        return false;
    }
    auto it = allStates.find(key);
    if (it == allStates.end()) {
        QLog::Warning("this fsm does't contians type:{0} ", ToText(key));
        return false;
    }
    targetState = it->second.get();
    targetKey_ = key;
    targetState->userData = std::move(userData);
    return true;
}

template <class T>
bool FsmControllerBaseMono<T>::SwitchStateImmediately(T key, std::any userData) {
    if (switching) {
        QLog::Error("fsm is switching state, please don't do that again~!~!~!");
        return false;
    }
    if (!SwitchState(key, std::move(userData))) return false;
    UpdateState(0.0f);
    return true;
}

template <class T>
void FsmControllerBaseMono<T>::UpdateState(float dt) {
    if (!targetState) {
        if (currentState) currentState->Update(dt);
        return;
    }
    // Cleared however the switch ends, so a throwing state cannot lock the machine.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{switching};
    switching = true;
    if (currentState) {
        lastState = currentState;
        currentState->Leave();
    }
    std::any payload = targetState->userData;
    targetState = nullptr;
    currentState = allStates.at(targetKey_).get();
    currentState->Enter(payload);
    currentState->Update(dt);
}

}  // namespace quell
