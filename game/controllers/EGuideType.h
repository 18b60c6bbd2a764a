#pragma once

namespace quell {

// What the player does to finish a step of the first-play guide.
enum class EGuideType : int { None = 0, PutDice = 1, RotateDice = 2, Click = 3 };

}  // namespace quell
