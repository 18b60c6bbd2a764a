#pragma once

#include <span>

namespace quell {

class DiceItem;
class SlotItem;

// Membership by identity: whether the array holds that very slot or dice.
class GameTools {
public:
    static bool IsContainsSlotItem(std::span<SlotItem* const> slots, const SlotItem* slot);
    static bool IsContainsDiceItem(std::span<DiceItem* const> dice, const DiceItem* item);
};

}  // namespace quell
