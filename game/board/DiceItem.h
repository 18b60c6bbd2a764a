#pragma once

#include "data/types/SealType.h"

namespace quell {

// One dice on screen: in the hand, in the next-dice preview or on a board cell. The game logic
// decides what happens to it; the dice only shows it.
class DiceItem {
public:
    virtual ~DiceItem() = default;

    // The board cell; both 0 while the dice is in the hand, the preview or the pool.
    int row = 0;
    int col = 0;
    int number = 0;
    // Carries a diamond and shows the frozen face.
    bool isFrozen = false;
    SealType sealType = SealType::None;
};

}  // namespace quell
