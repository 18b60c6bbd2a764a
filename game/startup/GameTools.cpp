/*
 * Linear searches that compare pointers and never look inside the objects, so an empty span gives
 * false and an equal but separate object does not match.
 */
#include "game/startup/GameTools.h"

#include <algorithm>

namespace quell {

bool GameTools::IsContainsSlotItem(std::span<SlotItem* const> slots, const SlotItem* slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

bool GameTools::IsContainsDiceItem(std::span<DiceItem* const> dice, const DiceItem* item) {
    return std::find(dice.begin(), dice.end(), item) != dice.end();
}

}  // namespace quell
