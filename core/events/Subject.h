#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/Subscription.h"

namespace quell {

// A stream of T values that subscribers observe.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    virtual ~Observable() = default;
    virtual Subscription Subscribe(Observer observer) = 0;
};

// A stream that values are pushed into; each value reaches every current subscriber at once, in
// the order they subscribed. Subscribers may come and go while a value is being delivered: one
// that arrives waits for the next value, one that leaves is not called again.
template <class T>
class Subject : public Observable<T> {
public:
    using typename Observable<T>::Observer;

    Subscription Subscribe(Observer observer) override {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(observer), true}));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                auto& entries = state->entries;
                auto it =
                    std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
                if (it != entries.end()) {
                    (*it)->live = false;
                    entries.erase(it);
                }
            }
        });
    }

    void OnNext(const T& value) {
        const auto snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->live && entry->observer) entry->observer(value);
        }
    }

    std::size_t subscriberCount() const { return state_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Observer observer;
        bool live;
    };
    struct State {
        std::uint64_t nextId = 0;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quell
