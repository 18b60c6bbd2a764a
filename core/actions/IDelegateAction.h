#pragma once

namespace quell {

// A releasable holder of a callback: IDelegateAction<> takes no argument, IDelegateAction<T> one.
template <class... T>
class IDelegateAction;

template <>
class IDelegateAction<> {
public:
    virtual ~IDelegateAction() = default;
    virtual void Invoke() = 0;
    virtual void Release() = 0;
};

template <class T>
class IDelegateAction<T> {
public:
    virtual ~IDelegateAction() = default;
    virtual void Invoke(const T& value) = 0;
    virtual void Release() = 0;
};

}  // namespace quell
