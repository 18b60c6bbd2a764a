#pragma once

namespace quell {

// A releasable holder of a function without arguments.
template <class T>
class IDelegateFunc {
public:
    virtual ~IDelegateFunc() = default;
    virtual T Invoke() = 0;
    virtual void Release() = 0;
};

}  // namespace quell
