#pragma once

#include <vector>

namespace quell {

class SlotItem;

// One group of equal dice found by the merge search. The merged dice lands on the center, the
// cell where the search started.
class MatchSet {
public:
    MatchSet(int matchNumber, int centerRow, int centerCol);

    // Appends the slot only when it holds the group's value.
    void AddTileData(SlotItem* slot);
    // Appends the slot only when `number` is the group's value (a search that pretends a value).
    void AddTileData(SlotItem* slot, int number);
    int GetLength() const { return static_cast<int>(tileDataList.size()); }
    bool ContainsSlot(const SlotItem* slot) const;

    std::vector<SlotItem*> tileDataList;  // in discovery order
    int matchNumber = 0;
    int centerRow = 0;
    int centerCol = 0;
};

}  // namespace quell
