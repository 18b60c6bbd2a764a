#pragma once

namespace quell {

// A pooled holder of a callback and its bound arguments.
class ILambdaObject {
public:
    virtual ~ILambdaObject() = default;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
};

class ILambdaObjectPool {
public:
    virtual ~ILambdaObjectPool() = default;
    virtual void Release(ILambdaObject* element) = 0;
};

}  // namespace quell
