#pragma once

#include <functional>
#include <utility>

namespace quell {

// The handle of one subscriber to a stream. Disposing it, or letting it go out of scope, ends
// the subscription: a subscriber is never called after its handle is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    ~Subscription() { Dispose(); }

    Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }
    bool active() const { return static_cast<bool>(dispose_); }

private:
    std::function<void()> dispose_;
};

}  // namespace quell
