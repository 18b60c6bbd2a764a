#pragma once

namespace quell {

// Optional schedules: a manager takes part in one exactly when it implements the interface.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate(float dt) = 0;
};

class ILateTick {
public:
    virtual ~ILateTick() = default;
    virtual void OnLateTick(float dt) = 0;
};

class IPhysicsTick {
public:
    virtual ~IPhysicsTick() = default;
    virtual void OnPhysicsTick(float dt) = 0;
};

// About once per second of scaled game time, always with dt = 1.
class ISlowUpdate {
public:
    virtual ~ISlowUpdate() = default;
    virtual void OnSlowUpdate(float dt) = 0;
};

}  // namespace quell
