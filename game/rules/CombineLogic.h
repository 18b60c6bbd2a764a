#pragma once

#include <memory>
#include <stack>
#include <utility>
#include <vector>

#include "game/rules/MatchSet.h"

namespace quell {

class DiceItem;
class GameGraphic;
class ICombineOwner;
class SlotItem;

// Decides what merges on the board and what each merge is worth, and answers the board questions
// of the hand, the boosters, the dice generator and the difficulty regulation.
//
// Three or more equal dice connected orthogonally, in any shape, that include the examined slot
// merge onto it. Neighbours are always visited left, up (row + 1), right, down. The searches reuse
// the scratch stacks of the instance; only found sets and returned lists are new.
class CombineLogic {
public:
    using Coord = std::pair<int, int>;  // (row, col)

    static constexpr int rowMask[4] = {0, 1, 0, -1};
    static constexpr int colMask[4] = {-1, 0, 1, 0};

    explicit CombineLogic(ICombineOwner& owner);
    ~CombineLogic();

    // The owner's board grid, read on each use: the controller builds it after the merge logic.
    GameGraphic* graphic() const;

    // Starts a placement: empties the check list and the running score.
    void Clear();
    void AddCheckSlot(SlotItem* slot);
    int CheckCounter() const { return static_cast<int>(checkMatchList.size()); }
    MatchSet* GetCurrentMatchSet() const { return currentMatchSet.get(); }
    // The magnet forces a merge this way.
    void SetCurrentMatchSet(std::unique_ptr<MatchSet> set) { currentMatchSet = std::move(set); }

    // Examines the check list, lowest value first, until a slot's group is found (it stays in
    // the list) or the list is empty.
    bool HandleCheckMatchListOnce();
    void SortCheckMatchList();
    // Flood fill from (row, col); a group of 3 or more becomes currentMatchSet unless one is held.
    bool CheckMatch(int row, int col);
    // Whether (row, col) would be in a group of 3 or more if it held `points`.
    bool PredictCheckMatch(int row, int col, int points);
    // The current set's center slot and its other slots in discovery order.
    void GetMergeResults(SlotItem*& centerSlot, std::vector<SlotItem*>& mergeSlots) const;
    // Scores the current set into the running total and releases it.
    void HandleMatch();
    // Called once per merge, before it is animated; returns the placement's running total.
    int GenerateCurrentHandleScore();

    int GetDiceNumberAt(int row, int col) const;
    bool CoordValid(int row, int col) const;
    void ClearCoordStack();

    bool HasEmptyDice() const;
    // Some empty slot has an empty neighbour: room for a two-dice piece.
    bool HasConnectEmptyDice() const;
    // Empty slots, row-major, with at least one neighbour holding a dice.
    std::vector<SlotItem*> GetEmptyDiceNearNumber() const;
    bool HasNextEmptySlot(const SlotItem* slot) const;
    // Neighbour cells holding the same number as (row, col), in neighbour order.
    std::vector<Coord> GetConnectDices(int row, int col);
    // The dice at (row, col) and its one equal neighbour, when the two form an isolated pair and
    // neither is held by ice alone.
    bool HasOnlyTwoConnectDice(int row, int col, std::vector<DiceItem*>& dice);
    // Both dice of every isolated pair, in the order of the board's dice list.
    std::vector<DiceItem*> GetAllTwoConnectDice();

    int currentHandleMergeCount = 0;
    int currentHandleScore = 0;
    int currentHandleMergeTopPoints = 0;
    std::vector<SlotItem*> checkMatchList;
    std::unique_ptr<MatchSet> currentMatchSet;
    ICombineOwner& gameController;

private:
    // Flood fill of the group of `points` around (row, col); the start cell counts as holding
    // `points` whatever it holds.
    MatchSet FloodFill(int row, int col, int points);
    // Count of equal neighbours of (row, col), the last one found in `neighbour`.
    int CountEqualNeighbours(int row, int col, Coord& neighbour) const;

    std::vector<Coord> tempVector;
    std::stack<int, std::vector<int>> rowStack;
    std::stack<int, std::vector<int>> colStack;
};

}  // namespace quell
