/*
 * Declares the callbacks of one state: Enter takes optional data, Update a time step.
 */
#pragma once

#include <any>

namespace quell {

template <class T>
class IFsmState {
public:
    virtual ~IFsmState() = default;
    virtual void Enter(const std::any& userData) = 0;
    virtual void Leave() = 0;
    virtual void Update(float dt) = 0;
};

}  // namespace quell
