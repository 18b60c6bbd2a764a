#pragma once

#include <cstdint>

namespace quell {

// The slots an extension part can occupy; SIZE is their number.
enum class UIPartLayout : std::int32_t { Left = 0, Right = 1, Center = 2, SIZE = 3 };

}  // namespace quell
