/*
 * Collects the slots of one merge group, ignoring null slots and those whose number differs from
 * the group's.
 */
#include "game/rules/MatchSet.h"

#include <algorithm>

#include "game/board/SlotItem.h"

namespace quell {

MatchSet::MatchSet(int matchNumber, int centerRow, int centerCol)
    : matchNumber(matchNumber), centerRow(centerRow), centerCol(centerCol) {}

void MatchSet::AddTileData(SlotItem* slot) {
    if (slot) AddTileData(slot, slot->number);
}

void MatchSet::AddTileData(SlotItem* slot, int number) {
    // Duplicates are not filtered here; a caller that may reach a slot twice must ask ContainsSlot
    // first, or GetLength counts it twice.
    if (slot && number == matchNumber) tileDataList.push_back(slot);
}

bool MatchSet::ContainsSlot(const SlotItem* slot) const {
    return std::find(tileDataList.begin(), tileDataList.end(), slot) != tileDataList.end();
}

}  // namespace quell
