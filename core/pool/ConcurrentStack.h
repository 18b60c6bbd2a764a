/*
 * Guards a vector with one mutex that each operation holds until it returns, so TryPop tests for
 * emptiness and takes the top in a single step.
 */
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace quell {

// A last-in first-out stack whose operations are safe to call from several threads at once.
template <class T>
class ConcurrentStack {
public:
    void Push(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    bool TryPop(T& out) {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return false;
        // When the stack is empty, out keeps its old value.
        out = std::move(items_.back());
        items_.pop_back();
        return true;
    }

    bool TryPeek(T& out) const {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return false;
        out = items_.back();
        return true;
    }

    // Another thread can change the number as soon as this returns.
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

}  // namespace quell
