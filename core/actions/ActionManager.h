#pragma once

#include <functional>
#include <memory>

#include "core/actions/IDelegateAction.h"
#include "core/actions/IDelegateFunc.h"

namespace quell {

// Wraps callbacks into small holders that a scheduler can keep, call any number of times and
// drop early (Release) without comparing callbacks. Every call makes a new holder, owned by the
// caller. A released or empty action holder does nothing when invoked.
class ActionManager {
public:
    template <class... T>
    class DelegateAction;

    template <class T>
    class DelegateFunc;

    static std::unique_ptr<IDelegateAction<>> GetAction(std::function<void()> action);

    template <class T>
    static std::unique_ptr<IDelegateAction<T>> GetAction(std::function<void(const T&)> action) {
        return std::make_unique<DelegateAction<T>>(std::move(action));
    }

    template <class T>
    static std::unique_ptr<IDelegateFunc<T>> GetFunc(std::function<T()> func) {
        return std::make_unique<DelegateFunc<T>>(std::move(func));
    }
};

template <>
class ActionManager::DelegateAction<> : public IDelegateAction<> {
public:
    explicit DelegateAction(std::function<void()> action)
        : action(action ? std::make_shared<std::function<void()>>(std::move(action)) : nullptr) {}
    // The call goes through a local copy of the pointer, so a callback may release (or destroy) its
    // own holder while it runs, and a callback that keeps state keeps it from call to call.
    void Invoke() override {
        if (auto run = action) (*run)();
    }
    void Release() override { action.reset(); }

private:
    std::shared_ptr<std::function<void()>> action;
};

template <class T>
class ActionManager::DelegateAction<T> : public IDelegateAction<T> {
public:
    explicit DelegateAction(std::function<void(const T&)> action)
        : action(action ? std::make_shared<std::function<void(const T&)>>(std::move(action)) : nullptr) {}
    void Invoke(const T& value) override {
        if (auto run = action) (*run)(value);
    }
    void Release() override { action.reset(); }

private:
    std::shared_ptr<std::function<void(const T&)>> action;
};

namespace detail {
void ReportEmptyFunc();
}

// Callers evaluate a function holder only while it holds a function; one that does not gives a
// value-initialised T, after an error line.
template <class T>
class ActionManager::DelegateFunc : public IDelegateFunc<T> {
public:
    explicit DelegateFunc(std::function<T()> func)
        : func(func ? std::make_shared<std::function<T()>>(std::move(func)) : nullptr) {}
    T Invoke() override {
        if (auto run = func) return (*run)();
        detail::ReportEmptyFunc();
        return T{};
    }
    void Release() override { func.reset(); }

private:
    std::shared_ptr<std::function<T()>> func;
};

}  // namespace quell
