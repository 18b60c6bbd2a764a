#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/SafeCall.h"

namespace engine {

// A list of listeners that a control raises (a click, a new value). Listeners are known by the id
// AddListener hands out, so two listeners made from the same lambda stay apart. A listener may add
// or remove listeners, itself included, while it runs: one removed before its turn is not called,
// one added runs from the next Invoke. A listener that throws is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // 0 for an empty callback, which is not added.
    ListenerId AddListener(Callback callback) {
        if (!callback) return 0;
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(callback), false});
        listeners_.push_back(entry);
        return entry->id;
    }

    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            listeners_.erase(it);
            return true;
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : listeners_) entry->removed = true;
        listeners_.clear();
    }

    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        // The snapshot keeps each entry alive while it runs, even if it removes itself.
        std::vector<std::shared_ptr<Entry>> snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            SafeCall("UiEvent listener", [&] { entry->callback(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
