/*
 * Finds groups of equal dice, holds the one about to merge and keeps the running score of a
 * placement. Clear starts the placement, AddCheckSlot queues slots, and HandleCheckMatchListOnce
 * leaves a found group in currentMatchSet. GetMergeResults must read that set before
 * GenerateCurrentHandleScore, which scores and releases it. The remaining queries only look at the
 * grid, where the number 0 means an empty slot.
 */
#include "game/rules/CombineLogic.h"

#include <algorithm>

#include "core/log/QLog.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/ICombineOwner.h"

namespace quell {

// Only a reference is stored, so the owner must outlive this object.
CombineLogic::CombineLogic(ICombineOwner& owner) : gameController(owner) {}

CombineLogic::~CombineLogic() = default;

GameGraphic* CombineLogic::graphic() const {
    return gameController.Graphic();
}

void CombineLogic::Clear() {
    checkMatchList.clear();
    currentHandleMergeCount = 0;
    currentHandleScore = 0;
    currentHandleMergeTopPoints = 0;
}

void CombineLogic::AddCheckSlot(SlotItem* slot) {
    // Null slots and duplicates are dropped here, which lets the sort and the search dereference
    // entries unchecked.
    if (!slot) return;
    if (std::find(checkMatchList.begin(), checkMatchList.end(), slot) == checkMatchList.end()) {
        checkMatchList.push_back(slot);
    }
}

// The list is sorted on every pass because values can change between calls. A slot without a group
// is removed, while one with a group stays, to be examined again after its merge. CheckMatch also
// fails while a set is held, so the previous match must be released first or slots would be
// dropped unexamined.
bool CombineLogic::HandleCheckMatchListOnce() {
    while (!checkMatchList.empty()) {
        SortCheckMatchList();
        const SlotItem* slot = checkMatchList.front();
        if (CheckMatch(slot->row, slot->col)) return true;
        checkMatchList.erase(checkMatchList.begin());
    }
    return false;
}

void CombineLogic::SortCheckMatchList() {
    // Stable, so slots of equal value keep the order in which they were added.
    std::stable_sort(checkMatchList.begin(), checkMatchList.end(),
                     [](const SlotItem* a, const SlotItem* b) { return a->number < b->number; });
}

bool CombineLogic::CheckMatch(int row, int col) {
    const int number = GetDiceNumberAt(row, col);
    if (number <= 0) return false;
    MatchSet set = FloodFill(row, col, number);
    if (set.GetLength() < 3 || currentMatchSet) return false;
    currentMatchSet = std::make_unique<MatchSet>(std::move(set));
    return true;
}

bool CombineLogic::PredictCheckMatch(int row, int col, int points) {
    // Without this test, empty slots, which hold 0, would count as a group.
    if (points <= 0) return false;
    return FloodFill(row, col, points).GetLength() >= 3;
}

// Depth-first search with two parallel stacks that are pushed and popped together. The start is
// not added up front: it joins the set when a matching neighbour looks back at it. ContainsSlot
// keeps a cell from being queued twice, which also ends the search.
MatchSet CombineLogic::FloodFill(int row, int col, int points) {
    MatchSet set(points, row, col);
    GameGraphic* grid = graphic();
    if (!grid) return set;
    ClearCoordStack();
    rowStack.push(row);
    colStack.push(col);
    while (!rowStack.empty() && !colStack.empty()) {
        const int r = rowStack.top();
        const int c = colStack.top();
        rowStack.pop();
        colStack.pop();
        for (int i = 0; i < 4; ++i) {
            const int nr = r + rowMask[i];
            const int nc = c + colMask[i];
            if (!CoordValid(nr, nc)) continue;
            SlotItem* slot = grid->GetSlotItem(nr, nc);
            // The start cell counts as holding `points`: a prediction ignores what lies there.
            const bool isStart = nr == row && nc == col;
            const int number = isStart ? points : slot->number;
            if (number != points || set.ContainsSlot(slot)) continue;
            rowStack.push(nr);
            colStack.push(nc);
            set.AddTileData(slot, number);
        }
    }
    return set;
}

// The center is kept apart from the others because it is the slot they merge onto. Without a match
// the outputs are null and empty.
void CombineLogic::GetMergeResults(SlotItem*& centerSlot, std::vector<SlotItem*>& mergeSlots) const {
    centerSlot = nullptr;
    mergeSlots.clear();
    GameGraphic* grid = graphic();
    if (!currentMatchSet || !grid) {
        QLog::Error("CombineLogic: merge results asked without a match");
        return;
    }
    centerSlot = grid->GetSlotItem(currentMatchSet->centerRow, currentMatchSet->centerCol);
    for (SlotItem* slot : currentMatchSet->tileDataList) {
        if (slot != centerSlot) mergeSlots.push_back(slot);
    }
}

void CombineLogic::HandleMatch() {
    if (!currentMatchSet) {
        QLog::Error("CombineLogic: a merge scored without a match");
        return;
    }
    // Reads the value from the board, so this has to run before the merge changes the center.
    const int value = GetDiceNumberAt(currentMatchSet->centerRow, currentMatchSet->centerCol);
    const int length = currentMatchSet->GetLength();
    currentHandleMergeCount += 1;
    currentHandleMergeTopPoints = std::min(7, value + 1);
    // Three dice of value 4 score (4 * 3 - 5) * 4 = 28, four of them 11 * 4 = 44.
    currentHandleScore += (4 * length - 5) * std::min(value, 7);
    currentMatchSet.reset();
}

int CombineLogic::GenerateCurrentHandleScore() {
    if (!currentMatchSet) {
        QLog::Error("CombineLogic: a merge scored without a match");
        return currentHandleScore;
    }
    // Updates the merge count and top value that the bonuses below depend on, and releases the
    // match.
    HandleMatch();
    const int merges = currentHandleMergeCount;
    // The magnet merges while the piece is still in the hand: its lowest value (at most 6) adds on.
    if (merges >= 1 && gameController.GetHandDicesCount() >= 2) {
        int lowest = 6;
        for (int number : gameController.GetHandDicesNumbers()) lowest = std::min(lowest, number);
        currentHandleScore += lowest;
    }
    if (merges >= 2) {
        const int top = currentHandleMergeTopPoints;
        // From the second merge of a placement on, each call adds a combo bonus. With a top of 5,
        // the second merge adds 25 and the third 25 + 20 = 45.
        currentHandleScore += top * 5 + (merges - 2) * (top * 5 - 5);
    }
    gameController.RecordComboCount(merges);
    return currentHandleScore;
}

int CombineLogic::GetDiceNumberAt(int row, int col) const {
    const GameGraphic* grid = graphic();
    const SlotItem* slot = grid ? grid->GetSlotItem(row, col) : nullptr;
    // A missing grid or slot reads as 0, the same as an empty slot.
    return slot ? slot->number : 0;
}

// True only for a cell inside the grid that really has a slot, so callers may dereference
// GetSlotItem after it.
bool CombineLogic::CoordValid(int row, int col) const {
    const GameGraphic* grid = graphic();
    return grid && row >= 0 && row < grid->RowCount() && col >= 0 && col < grid->ColCount() &&
           grid->GetSlotItem(row, col) != nullptr;
}

void CombineLogic::ClearCoordStack() {
    while (!rowStack.empty()) rowStack.pop();
    while (!colStack.empty()) colStack.pop();
}

bool CombineLogic::HasEmptyDice() const {
    const GameGraphic* grid = graphic();
    return grid && grid->HasEmptyDice();
}

bool CombineLogic::HasConnectEmptyDice() const {
    const GameGraphic* grid = graphic();
    if (!grid) return false;
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            const SlotItem* slot = grid->GetSlotItem(row, col);
            if (slot && slot->number == 0 && HasNextEmptySlot(slot)) return true;
        }
    }
    return false;
}

std::vector<SlotItem*> CombineLogic::GetEmptyDiceNearNumber() const {
    std::vector<SlotItem*> result;
    const GameGraphic* grid = graphic();
    if (!grid) return result;
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            SlotItem* slot = grid->GetSlotItem(row, col);
            if (!slot || slot->number != 0) continue;
            for (int i = 0; i < 4; ++i) {
                const int nr = row + rowMask[i];
                const int nc = col + colMask[i];
                if (CoordValid(nr, nc) && grid->GetSlotItem(nr, nc)->number != 0) {
                    result.push_back(slot);
                    // One occupied neighbour is enough, and stopping here keeps the slot from
                    // being listed twice.
                    break;
                }
            }
        }
    }
    return result;
}

bool CombineLogic::HasNextEmptySlot(const SlotItem* slot) const {
    const GameGraphic* grid = graphic();
    if (!slot || !grid) return false;
    for (int i = 0; i < 4; ++i) {
        const int nr = slot->row + rowMask[i];
        const int nc = slot->col + colMask[i];
        if (CoordValid(nr, nc) && grid->GetSlotItem(nr, nc)->number == 0) return true;
    }
    return false;
}

// An empty cell is not rejected: its number is 0, so its empty neighbours are returned. The result
// is a copy of the scratch list, which the next call overwrites.
std::vector<CombineLogic::Coord> CombineLogic::GetConnectDices(int row, int col) {
    tempVector.clear();
    const int number = GetDiceNumberAt(row, col);
    for (int i = 0; i < 4; ++i) {
        const int nr = row + rowMask[i];
        const int nc = col + colMask[i];
        if (CoordValid(nr, nc) && GetDiceNumberAt(nr, nc) == number) tempVector.emplace_back(nr, nc);
    }
    return tempVector;
}

int CombineLogic::CountEqualNeighbours(int row, int col, Coord& neighbour) const {
    const int number = GetDiceNumberAt(row, col);
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const int nr = row + rowMask[i];
        const int nc = col + colMask[i];
        if (CoordValid(nr, nc) && GetDiceNumberAt(nr, nc) == number) {
            neighbour = {nr, nc};
            ++count;
        }
    }
    return count;
}

// Both cells must have exactly one equal neighbour. In a row of 4 4 4 an end cell has one, but its
// partner in the middle has two, so the test fails.
bool CombineLogic::HasOnlyTwoConnectDice(int row, int col, std::vector<DiceItem*>& dice) {
    dice.clear();
    const GameGraphic* grid = graphic();
    if (!grid || GetDiceNumberAt(row, col) <= 0) return false;
    Coord partner;
    if (CountEqualNeighbours(row, col, partner) != 1) return false;
    Coord back;
    // The partner's only equal neighbour can only be this cell, which it certainly touches.
    if (CountEqualNeighbours(partner.first, partner.second, back) != 1) return false;
    DiceItem* self = grid->GetDiceItem(row, col);
    DiceItem* other = grid->GetDiceItem(partner.first, partner.second);
    if (!self || !other) return false;
    // One die sealed by IceSeal is enough to rule out the pair.
    if (self->sealType == SealType::IceSeal || other->sealType == SealType::IceSeal) return false;
    dice = {self, other};
    return true;
}

std::vector<DiceItem*> CombineLogic::GetAllTwoConnectDice() {
    std::vector<DiceItem*> result;
    const GameGraphic* grid = graphic();
    if (!grid) return result;
    std::vector<DiceItem*> pair;
    for (DiceItem* dice : grid->UsedDices()) {
        // A pair is found from either of its dice, so the second is skipped once the first has
        // brought both in.
        if (std::find(result.begin(), result.end(), dice) != result.end()) continue;
        if (HasOnlyTwoConnectDice(dice->row, dice->col, pair))
            result.insert(result.end(), pair.begin(), pair.end());
    }
    return result;
}

}  // namespace quell
