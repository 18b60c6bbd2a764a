#pragma once

namespace quell {

// The booster kinds.
enum class EPropType : int { None = 0, Undo = 1, Hammer = 2, Magnet = 3, Diamond = 4, NextDice = 5 };

}  // namespace quell
