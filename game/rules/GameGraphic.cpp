/*
 * Keeps the board's grid: which slot, dice and layer nodes stand at a row and column. Init sizes
 * the maps and places the slots, and InitLayers relies on both, so it has to follow. A dice on the
 * board is recorded in three places, its cell in diceMaps, the list usedDices and the number of
 * its slot, and adding or removing it changes them together. The checks for empty cells read the
 * slot number, where 0 means empty. A cell without a slot is not part of the board.
 */
#include "game/rules/GameGraphic.h"

#include <algorithm>
#include <string>

#include "core/log/QLog.h"
#include "engine/scene/RectTransform.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"

namespace quell {

namespace {

std::string CellText(int row, int col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

}  // namespace

GameGraphic::GameGraphic() = default;

void GameGraphic::Init(int rows, int cols, std::span<SlotItem* const> slots) {
    // Negative sizes become 0 and give an empty board.
    rowCount = std::max(rows, 0);
    colCount = std::max(cols, 0);
    slotMaps = CellMap<SlotItem*>(rowCount, colCount);
    diceMaps = CellMap<DiceItem*>(rowCount, colCount);
    for (SlotItem* slot : slots) {
        if (!slot) continue;
        if (!slotMaps.Contains(slot->row, slot->col)) {
            QLog::Error("GameGraphic: slot outside the board at {0}", CellText(slot->row, slot->col));
            continue;
        }
        slotMaps.Set(slot->row, slot->col, slot);
    }
}

void GameGraphic::InitLayers(Node layer, std::span<const Node> diceNodes, std::span<const Node> animNodes) {
    animLayer = std::move(layer);
    diceLayerMaps = CellMap<Node>(rowCount, colCount);
    animLayerMaps = CellMap<Node>(rowCount, colCount);
    std::size_t next = 0;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            // Nodes are dealt out row by row to the cells that have a slot. On a 2 by 2 board with
            // no slot at (0, 1), nodes 0, 1 and 2 go to (0, 0), (1, 0) and (1, 1).
            if (!slotMaps.Get(row, col)) continue;
            if (next >= diceNodes.size() || next >= animNodes.size()) {
                QLog::Error("GameGraphic: fewer cell nodes than slots, none from {0}", CellText(row, col));
                return;
            }
            diceLayerMaps.Set(row, col, diceNodes[next]);
            animLayerMaps.Set(row, col, animNodes[next]);
            ++next;
        }
    }
}

SlotItem* GameGraphic::GetSlotItem(int row, int col) const {
    return slotMaps.Get(row, col);
}

DiceItem* GameGraphic::GetDiceItem(int row, int col) const {
    return diceMaps.Get(row, col);
}

GameGraphic::Node GameGraphic::GetDiceLayerItem(int row, int col) const {
    return diceLayerMaps.Get(row, col);
}

GameGraphic::Node GameGraphic::GetAnimLayerItem(int row, int col) const {
    return animLayerMaps.Get(row, col);
}

// The dice's own row and col pick the cell, so they must be set before the call. If there is no
// slot there, nothing is changed.
void GameGraphic::AddDiceItem(DiceItem* dice) {
    if (!dice) return;
    SlotItem* slot = slotMaps.Get(dice->row, dice->col);
    if (!slot) {
        QLog::Error("GameGraphic: no slot for a dice at {0}", CellText(dice->row, dice->col));
        return;
    }
    diceMaps.Set(dice->row, dice->col, dice);
    slot->number = dice->number;
    // Adding a dice twice must not list it twice: the list is the board's dice, each once.
    if (std::find(usedDices.begin(), usedDices.end(), dice) == usedDices.end()) usedDices.push_back(dice);
}

void GameGraphic::AddDiceItem(std::span<DiceItem* const> dice) {
    for (DiceItem* item : dice) AddDiceItem(item);
}

// Takes the dice off whatever its seal; the overload by row and col is the one that peels seals.
// The dice object itself is not deleted.
void GameGraphic::RemoveDiceItem(DiceItem* dice) {
    if (!dice) return;
    // A dice killed by its own animation reads row and col 0 before the grid hears of it: find
    // its cell by identity rather than trust them, and never empty another dice's cell.
    if (diceMaps.Get(dice->row, dice->col) == dice) {
        ClearCell(dice->row, dice->col);
    } else {
        for (int row = 0; row < diceMaps.rows(); ++row) {
            for (int col = 0; col < diceMaps.cols(); ++col) {
                if (diceMaps.Get(row, col) == dice) ClearCell(row, col);
            }
        }
    }
    std::erase(usedDices, dice);
}

void GameGraphic::ClearCell(int row, int col) {
    diceMaps.Set(row, col, nullptr);
    if (SlotItem* slot = slotMaps.Get(row, col)) slot->number = 0;
}

void GameGraphic::RemoveDiceItem(std::span<DiceItem* const> dice) {
    for (DiceItem* item : dice) RemoveDiceItem(item);
}

// Strips one seal per call and removes a dice that has none left. A dice under IceAndChainSeal
// goes to IceSeal, then to None, and leaves the board on the third call.
void GameGraphic::RemoveDiceItem(int row, int col) {
    DiceItem* dice = diceMaps.Get(row, col);
    if (!dice) {
        QLog::Error("GameGraphic: no dice to remove at {0}", CellText(row, col));
        return;
    }
    switch (dice->sealType) {
        case SealType::None:
            // The cell itself is emptied: the dice may already have reset its own row and col.
            ClearCell(row, col);
            std::erase(usedDices, dice);
            break;
        case SealType::IceAndChainSeal:
            dice->sealType = SealType::IceSeal;
            break;
        case SealType::IceSeal:
        case SealType::ChainSeal:
            dice->sealType = SealType::None;
            break;
    }
}

void GameGraphic::SetDiceValue(int row, int col, int number) {
    DiceItem* dice = diceMaps.Get(row, col);
    if (!dice) {
        QLog::Error("GameGraphic: no dice to set at {0}", CellText(row, col));
        return;
    }
    dice->number = number;
    // Keeps the slot's copy equal to the dice's number. A number of 0 would make the occupied cell
    // count as empty.
    if (SlotItem* slot = slotMaps.Get(row, col)) slot->number = number;
}

bool GameGraphic::HasEmptyDice() const {
    for (int row = 0; row < slotMaps.rows(); ++row) {
        for (int col = 0; col < slotMaps.cols(); ++col) {
            const SlotItem* slot = slotMaps.Get(row, col);
            if (slot && slot->number == 0) return true;
        }
    }
    return false;
}

// True for at most `checkNumber` empty cells. The scan stops at the first one beyond that: with 2
// allowed, the third empty cell ends it.
bool GameGraphic::CheckEmptyDiceNumber(int checkNumber) const {
    int empty = 0;
    for (int row = 0; row < slotMaps.rows(); ++row) {
        for (int col = 0; col < slotMaps.cols(); ++col) {
            const SlotItem* slot = slotMaps.Get(row, col);
            if (slot && slot->number == 0 && ++empty > checkNumber) return false;
        }
    }
    // At this point the result is false only for a negative limit, which even a full board
    // exceeds.
    return empty <= checkNumber;
}

int GameGraphic::GetActiveCount() const {
    // Sealed dice count too, as they stay listed until they are removed.
    return static_cast<int>(usedDices.size());
}

void GameGraphic::ClearAll() {
    // The release hands dice back to the panel, which may call back into the grid: walk a copy.
    std::vector<DiceItem*> dice = std::move(usedDices);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before a callback
    // can look at it.
    usedDices.clear();
    for (DiceItem* item : dice) {
        if (diceRelease_) diceRelease_(item);
    }
    if (slotMaps.empty()) return;
    for (int row = 0; row < slotMaps.rows(); ++row) {
        for (int col = 0; col < slotMaps.cols(); ++col) {
            SlotItem* slot = slotMaps.Get(row, col);
            if (!slot) continue;
            slot->number = 0;
            // The slot's number is already 0 when the reset callback sees it.
            if (slotReset_) slotReset_(slot);
            diceMaps.Set(row, col, nullptr);
        }
    }
}

}  // namespace quell
