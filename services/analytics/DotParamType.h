#pragma once

namespace quell {

// Which value of an analytics parameter is meant.
enum class DotParamType : int { None = 0, String = 1, Int = 2, Long = 3, Double = 4, Boolean = 5 };

}  // namespace quell
