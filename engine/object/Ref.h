#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/object/Object.h"

namespace engine {

// Thrown when an empty Ref is dereferenced; the frame loop logs it and goes on.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle to an Object (or to an interface an object implements). It reads as empty once
// the object is destroyed, so "is it still alive?" is always answerable and nothing dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U* object)
        : handle_(object ? object->handle() : nullptr), ptr_(object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : handle_(other.handle_), ptr_(other.ptr_) {}

    // A Ref to an interface of an object: `object` and `as` must be the same instance.
    static Ref FromInterface(const Object* object, T* as) {
        Ref r;
        if (object && as) {
            r.handle_ = object->handle();
            r.ptr_ = as;
        }
        return r;
    }

    T* get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    Object* object() const { return handle_ ? handle_->object : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() {
        handle_.reset();
        ptr_ = nullptr;
    }

    // Same object (or both empty). Two handles to one destroyed object still compare equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.handle_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (T* p = get()) {
            if (U* u = dynamic_cast<U*>(p)) {
                r.handle_ = handle_;
                r.ptr_ = u;
            }
        }
        return r;
    }

private:
    template <class>
    friend class Ref;

    T& Checked() const {
        T* p = get();
        if (!p) throw MissingReferenceError("the object behind this reference has been destroyed");
        return *p;
    }

    std::shared_ptr<detail::Handle> handle_;
    T* ptr_ = nullptr;
};

// Reads `Ref<T> r = MakeRef(obj)` without spelling the type.
template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

template <class T>
bool IsAlive(const Ref<T>& ref) {
    return ref.get() != nullptr;
}

}  // namespace engine
