#pragma once

#include <any>

#include "core/fsm/IFsmState.h"

namespace quell {

template <class T>
class FsmControllerBase;

// One state of a FsmControllerBase, registered under its key. Derived states override the hooks;
// the base ones do nothing and allow every transition.
template <class T>
class FsmStateBase : public IFsmState<T> {
public:
    FsmStateBase(T stateType, FsmControllerBase<T>& controller)
        : stateType(stateType), controller(&controller) {}

    T StateType() const { return stateType; }
    FsmControllerBase<T>& Controller() const { return *controller; }

    void Enter(const std::any& /*userData*/) override {}
    void Update(float /*dt*/) override {}
    void Leave() override {}
    virtual void Refresh(const std::any& /*data*/) {}
    virtual bool CanTransTo(T /*target*/) { return true; }

protected:
    T stateType;
    FsmControllerBase<T>* controller;  // the owner, which outlives its states
    // The payload of the switch that entered (or is entering) this state.
    std::any userData;

private:
    friend class FsmControllerBase<T>;
};

}  // namespace quell
