#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/events/Callback.h"
#include "core/events/ListenerKey.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace quell {

// The untyped part of a listener as the event registry keeps it.
class ListenerBase {
public:
    virtual ~ListenerBase() = default;

    const ListenerKey& key() const { return key_; }
    // True once the object the listener belongs to is destroyed: it is never called again.
    bool IsGone() const { return hasOwner_ && !owner_; }

protected:
    ListenerBase(ListenerKey key, engine::Ref<engine::Object> owner, bool hasOwner)
        : key_(key), owner_(std::move(owner)), hasOwner_(hasOwner) {}

private:
    ListenerKey key_;
    engine::Ref<engine::Object> owner_;
    bool hasOwner_;
};

// One listener of a named event with the signature Callback<Args...>.
//
// A member function of an engine object is held weakly: once the object is destroyed the listener
// is skipped and dropped. A member function of any other object (a manager that lives for the
// whole run) is held as a plain pointer and must be removed before its object goes. A callable
// can name an owner object to get the same weak behaviour; such a handler is identified by the
// value made here and its copies, so keep one to remove it.
template <class... Args>
class EventHandler : public ListenerBase {
public:
    // `method` may be declared in a base class C of the target's class T.
    template <class T, class C, class... P>
    requires std::derived_from<T, C> &&
        (std::same_as<std::decay_t<P>, Args>&&...)EventHandler(T* target, void (C::*method)(P...))
        : ListenerBase(ListenerKey::Of(Identity(target), method), OwnerOf(target),
                       std::derived_from<T, engine::Object>),
          fn_([target, method](const Args&... args) { (target->*method)(args...); }) {}

    template <class T, class C, class... P>
    requires std::derived_from<T, C> &&
        (std::same_as<std::decay_t<P>, Args>&&...)EventHandler(T* target, void (C::*method)(P...) const)
        : ListenerBase(ListenerKey::Of(Identity(target), method), OwnerOf(target),
                       std::derived_from<T, engine::Object>),
          fn_([target, method](const Args&... args) { (target->*method)(args...); }) {}

    template <class... P>
    requires(std::same_as<std::decay_t<P>, Args>&&...) EventHandler(void (*function)(P...))
        : ListenerBase(ListenerKey::Of(nullptr, function), {}, false),
          fn_([function](const Args&... args) { function(args...); }) {}

    EventHandler(engine::Ref<engine::Object> owner, Callback<Args...> fn)
        : ListenerBase(ListenerKey::Unique(), std::move(owner), true), fn_(std::move(fn)) {}

    explicit EventHandler(Callback<Args...> fn)
        : ListenerBase(ListenerKey::Unique(), {}, false), fn_(std::move(fn)) {}

    void Invoke(const Args&... args) const {
        if (fn_) fn_(args...);
    }

private:
    // One address per object, whichever of its classes the handler was made through.
    template <class T>
    static const void* Identity(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(target);
        } else {
            return target;
        }
    }

    template <class T>
    static engine::Ref<engine::Object> OwnerOf(T* target) {
        if constexpr (std::derived_from<T, engine::Object>) {
            return engine::Ref<engine::Object>(static_cast<engine::Object*>(target));
        } else {
            return {};
        }
    }

    Callback<Args...> fn_;
};

// The handler of a method, its signature read from the method.
template <class T, class C, class... P>
requires std::derived_from<T, C> EventHandler<std::decay_t<P>...> MakeHandler(T* target,
                                                                              void (C::*method)(P...)) {
    return EventHandler<std::decay_t<P>...>(target, method);
}

template <class T, class C, class... P>
requires std::derived_from<T, C> EventHandler<std::decay_t<P>...> MakeHandler(T* target,
                                                                              void (C::*method)(P...) const) {
    return EventHandler<std::decay_t<P>...>(target, method);
}

template <class... P>
EventHandler<std::decay_t<P>...> MakeHandler(void (*function)(P...)) {
    return EventHandler<std::decay_t<P>...>(function);
}

}  // namespace quell
