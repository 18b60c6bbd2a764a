#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/object/Ref.h"
#include "game/rules/CellMap.h"

namespace engine {
class RectTransform;
}

namespace quell {

class DiceItem;
class SlotItem;

// The model of the board: which cells have slots, which dice lies on which slot, the dice on the
// board in the order they came, and the nodes dice rest in and are lifted into while merging.
// Slots and dice belong to the board panel; the grid only points at them.
//
// Kept true by every operation: a slot's number is the number of the dice on its cell, or 0 when
// there is none (for a moment after a merge starts the center dice already holds its raised value);
// every dice in the map is in usedDices and lies at its own row and col.
class GameGraphic {
public:
    using Node = engine::Ref<engine::RectTransform>;
    // Takes a dice off the board for good: resets it and returns it to the panel's pool.
    using DiceRelease = std::function<void(DiceItem*)>;
    // Resets a slot when the board is cleared (its number is already 0).
    using SlotReset = std::function<void(SlotItem*)>;

    GameGraphic();

    // Sets the size and puts each slot on the cell of its own row and col; slots outside the size
    // are logged and left out.
    void Init(int rows, int cols, std::span<SlotItem* const> slots);
    // Called once after Init: the lists hold one node per slot, in row-major order of the slots.
    void InitLayers(Node animLayer, std::span<const Node> diceNodes, std::span<const Node> animNodes);

    // The cell's entry, or none outside the grid or the board's outline.
    SlotItem* GetSlotItem(int row, int col) const;
    DiceItem* GetDiceItem(int row, int col) const;
    Node GetDiceLayerItem(int row, int col) const;
    Node GetAnimLayerItem(int row, int col) const;

    void AddDiceItem(DiceItem* dice);
    void AddDiceItem(std::span<DiceItem* const> dice);
    // Takes the dice off its cell and out of usedDices (the hammer, a dice merging past the maximum);
    // the cell is found by identity, so a dice that already reset its row and col is still found.
    void RemoveDiceItem(DiceItem* dice);
    void RemoveDiceItem(std::span<DiceItem* const> dice);
    // After a merge, for the dice on that cell: an unsealed dice leaves the board (the cell is
    // emptied whatever the dice's own row and col read), a sealed one stays and loses one seal
    // layer (ice and chain -> ice, ice or chain -> none), keeping its value.
    void RemoveDiceItem(int row, int col);
    void SetDiceValue(int row, int col, int number);

    bool HasEmptyDice() const;
    // True when at most checkNumber slots are empty.
    bool CheckEmptyDiceNumber(int checkNumber) const;
    int GetActiveCount() const;
    // Releases every dice on the board and empties every slot.
    void ClearAll();

    // Set by the board panel; without them ClearAll only forgets the dice.
    void SetDiceRelease(DiceRelease release) { diceRelease_ = std::move(release); }
    void SetSlotReset(SlotReset reset) { slotReset_ = std::move(reset); }

    int RowCount() const { return rowCount; }
    int ColCount() const { return colCount; }
    const CellMap<SlotItem*>& SlotMaps() const { return slotMaps; }
    const CellMap<DiceItem*>& DiceMaps() const { return diceMaps; }
    const std::vector<DiceItem*>& UsedDices() const { return usedDices; }
    Node AnimLayer() const { return animLayer; }

private:
    void ClearCell(int row, int col);

    int rowCount = 5;
    int colCount = 5;
    CellMap<SlotItem*> slotMaps;
    CellMap<DiceItem*> diceMaps;
    std::vector<DiceItem*> usedDices;
    Node animLayer;
    CellMap<Node> diceLayerMaps;
    CellMap<Node> animLayerMaps;
    DiceRelease diceRelease_;
    SlotReset slotReset_;
};

}  // namespace quell
