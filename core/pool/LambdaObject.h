#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "core/pool/ILambdaObject.h"

namespace quell {

namespace detail {
// A value for argument slot I, whose type is T. The slot number keeps the forms of two slots of
// one type distinct (a call to either is then ambiguous, as it should be).
template <class A, class T, int I>
concept ArgFor = std::same_as<std::remove_cvref_t<A>, T> &&(I >= 0);
}  // namespace detail

// Binds a control to a handler with arguments without a closure per binding. The forms of
// Execute that take one new value are told apart by its type.
template <class... Ts>
class LambdaObject;

template <class T0>
class LambdaObject<T0> : public ILambdaObject {
public:
    void Init(T0 arg0, std::function<void(T0)> callback) {
        t0 = std::move(arg0);
        action = std::move(callback);
    }
    void Execute() {
        if (action) action(t0);
    }
    void OnGet() override {}
    // A pooled holder keeps nothing alive.
    void OnRelease() override {
        t0 = T0{};
        action = nullptr;
    }

    T0 t0{};
    std::function<void(T0)> action;
};

template <class T0, class T1>
class LambdaObject<T0, T1> : public ILambdaObject {
public:
    void Init(T0 arg0, T1 arg1, std::function<void(T0, T1)> callback) {
        t0 = std::move(arg0);
        t1 = std::move(arg1);
        action = std::move(callback);
    }
    void Execute() {
        if (action) action(t0, t1);
    }
    template <detail::ArgFor<T0, 0> A>
    void Execute(A&& value0) {
        t0 = std::forward<A>(value0);
        Execute();
    }
    template <detail::ArgFor<T1, 1> A>
    void Execute(A&& value1) {
        t1 = std::forward<A>(value1);
        Execute();
    }
    void Execute(T0 value0, T1 value1) {
        t0 = std::move(value0);
        t1 = std::move(value1);
        Execute();
    }
    void OnGet() override {}
    void OnRelease() override {
        t0 = T0{};
        t1 = T1{};
        action = nullptr;
    }

    T0 t0{};
    T1 t1{};
    std::function<void(T0, T1)> action;
};

template <class T0, class T1, class T2>
class LambdaObject<T0, T1, T2> : public ILambdaObject {
public:
    void Init(T0 arg0, T1 arg1, T2 arg2, std::function<void(T0, T1, T2)> callback) {
        t0 = std::move(arg0);
        t1 = std::move(arg1);
        t2 = std::move(arg2);
        action = std::move(callback);
    }
    void Execute() {
        if (action) action(t0, t1, t2);
    }
    template <detail::ArgFor<T0, 0> A>
    void Execute(A&& value0) {
        t0 = std::forward<A>(value0);
        Execute();
    }
    template <detail::ArgFor<T1, 1> A>
    void Execute(A&& value1) {
        t1 = std::forward<A>(value1);
        Execute();
    }
    template <detail::ArgFor<T0, 0> A, detail::ArgFor<T1, 1> B>
    void Execute(A&& value0, B&& value1) {
        t0 = std::forward<A>(value0);
        t1 = std::forward<B>(value1);
        Execute();
    }
    template <detail::ArgFor<T0, 0> A, detail::ArgFor<T2, 2> C>
    void Execute(A&& value0, C&& value2) {
        t0 = std::forward<A>(value0);
        t2 = std::forward<C>(value2);
        Execute();
    }
    template <detail::ArgFor<T1, 1> B, detail::ArgFor<T2, 2> C>
    void Execute(B&& value1, C&& value2) {
        t1 = std::forward<B>(value1);
        t2 = std::forward<C>(value2);
        Execute();
    }
    void Execute(T0 value0, T1 value1, T2 value2) {
        t0 = std::move(value0);
        t1 = std::move(value1);
        t2 = std::move(value2);
        Execute();
    }
    void OnGet() override {}
    void OnRelease() override {
        t0 = T0{};
        t1 = T1{};
        t2 = T2{};
        action = nullptr;
    }

    T0 t0{};
    T1 t1{};
    T2 t2{};
    std::function<void(T0, T1, T2)> action;
};

}  // namespace quell
