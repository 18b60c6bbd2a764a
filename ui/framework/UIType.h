#pragma once

#include <cstdint>

namespace quell {

// Whether a UI template is a page or a repeated element.
enum class UIType : std::int32_t { PAGE = 0, ITEM = 1 };

}  // namespace quell
