/*
 * Declares the contract of a state machine over states keyed by T: look up, switch and update
 * states, with std::any carrying data into a switch.
 */
#pragma once

#include <any>

#include "core/fsm/IFsmState.h"

namespace quell {

template <class T>
class IFsmController {
public:
    virtual ~IFsmController() = default;
    virtual IFsmState<T>* GetCurrentState() const = 0;
    virtual void InitState() = 0;
    virtual IFsmState<T>* GetState(T key) const = 0;
    virtual bool SwitchState(T key, std::any userData) = 0;
    virtual bool SwitchStateImmediately(T key, std::any userData) = 0;
    virtual void UpdateState(float dt) = 0;
};

}  // namespace quell
