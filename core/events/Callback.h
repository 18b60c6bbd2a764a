#pragma once

#include <functional>

namespace quell {

// The listener signature of a named event: zero to four typed arguments.
template <class... Args>
using Callback = std::function<void(const Args&...)>;

}  // namespace quell
