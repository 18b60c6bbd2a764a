#include "core/events/ListenerKey.h"

#include <atomic>

namespace quell {

ListenerKey ListenerKey::Unique() {
    static std::atomic<std::uint64_t> next{0};
    ListenerKey key;
    const std::uint64_t serial = ++next;
    std::memcpy(key.method_.data(), &serial, sizeof(serial));
    key.same_ = &SameSerial;
    return key;
}

bool ListenerKey::SameSerial(const ListenerKey& a, const ListenerKey& b) {
    return a.method_ == b.method_;
}

}  // namespace quell
