#pragma once

#include <cstdint>

namespace quell {

// Orders managers for initialisation and reset: a higher weight is more basic and lives longer.
enum class LogicWeight : std::int32_t { GAME = 1, ACCOUNT = 2, SYSTEM = 3 };

}  // namespace quell
