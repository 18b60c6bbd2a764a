#pragma once

#include <functional>
#include <utility>

#include "core/events/Subject.h"
#include "core/events/Subscription.h"

namespace quell {

// A value that tells its subscribers of every change; a new subscriber hears the current value
// at once.
template <class T>
class ReactiveValue {
public:
    explicit ReactiveValue(T initial = T{}) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }
    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changed_.OnNext(value_);
    }
    Subscription Subscribe(std::function<void(const T&)> observer) {
        if (observer) observer(value_);
        return changed_.Subscribe(std::move(observer));
    }

private:
    T value_;
    Subject<T> changed_;
};

}  // namespace quell
