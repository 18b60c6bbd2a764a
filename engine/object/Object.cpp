/*
 * Gives each object an id from a counter and a shared handle that its destructor clears, emptying
 * every Ref.
 */
#include "engine/object/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object(std::string name)
    : id_(g_nextId.fetch_add(1, std::memory_order_relaxed)),
      name_(std::move(name)),
      handle_(std::make_shared<detail::Handle>(detail::Handle{this})) {}

Object::~Object() {
    handle_->object = nullptr;
}

}  // namespace engine
