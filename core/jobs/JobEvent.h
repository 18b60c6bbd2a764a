#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quell {

// A list of handlers of one job event. Add returns an id for Remove. Handlers run in the order
// they were added, over a snapshot: one added while the event fires waits for the next time, one
// removed while it fires is skipped.
template <class... Args>
class JobEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(handler), false});
        entries_.push_back(entry);
        return entry->id;
    }

    void Remove(Id id) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries_.end()) return;
        (*it)->removed = true;
        entries_.erase(it);
    }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot)
            if (!entry->removed && entry->handler) entry->handler(args...);
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
};

}  // namespace quell
