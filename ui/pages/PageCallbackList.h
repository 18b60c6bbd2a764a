#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/events/EventHandler.h"
#include "engine/scene/SafeCall.h"

namespace quell {

// Listeners told in the order they were added. A listener is removed by an equal handler (the same
// object and method, or a copy of the handler value). A listener added while the list is being
// told waits for the next time; one removed before its turn is skipped. Listeners of a destroyed
// engine object are skipped.
template <class... Args>
class PageCallbackList {
public:
    using Handler = EventHandler<Args...>;

    void Add(Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler), false}));
    }

    template <class T, class Method>
    void Add(T* target, Method method) {
        Add(Handler(target, method));
    }

    void Remove(const Handler& handler) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& e) { return e->handler.key() == handler.key(); });
        if (it == entries_.end()) return;
        (*it)->removed = true;
        entries_.erase(it);
    }

    template <class T, class Method>
    void Remove(T* target, Method method) {
        Remove(Handler(target, method));
    }

    void Invoke(const Args&... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed || entry->handler.IsGone()) continue;
            engine::SafeCall("page callback", [&] { entry->handler.Invoke(args...); });
        }
    }

    std::size_t size() const { return entries_.size(); }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quell
