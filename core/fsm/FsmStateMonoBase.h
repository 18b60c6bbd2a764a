#pragma once

#include <any>
#include <span>
#include <string_view>

#include "core/fsm/IFsmState.h"

namespace quell {

template <class T>
class FsmControllerBaseMono;

// A state of the component-based machine. OnEvent is a hook for states that take events; the
// controller itself never calls it.
template <class T>
class FsmStateMonoBase : public IFsmState<T> {
public:
    FsmStateMonoBase(T stateType, FsmControllerBaseMono<T>& controller)
        : stateType(stateType), controller(&controller) {}

    T StateType() const { return stateType; }
    T GetStateType() const { return stateType; }
    FsmControllerBaseMono<T>& Controller() const { return *controller; }

    void Enter(const std::any& /*userData*/) override {}
    void Leave() override {}
    void Update(float /*dt*/) override {}
    virtual void OnEvent(std::string_view /*type*/, std::span<const std::any> /*param*/) {}

protected:
    T stateType;
    FsmControllerBaseMono<T>* controller;  // the owner, which outlives its states
    std::any userData;

private:
    friend class FsmControllerBaseMono<T>;
};

}  // namespace quell
