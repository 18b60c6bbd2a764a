#pragma once

#include <optional>
#include <vector>

#include "data/types/DiceData.h"
#include "data/types/GameType.h"

namespace quell {

// What the round records need of the board they record: the game controller of the round, its
// board grid and its board panel. The game controller implements it and owns its GameRecorder.
class IRoundBoard {
public:
    virtual ~IRoundBoard() = default;

    virtual GameType gameType() const = 0;
    // The dice on the board now, in the board's placement order.
    virtual std::vector<DiceData> UsedDices() const = 0;
    // The dice lying on a cell now, if any.
    virtual std::optional<DiceData> DiceAt(int row, int col) const = 0;
    // Whether the board has a slot on that cell (shaped boards have holes).
    virtual bool HasSlot(int row, int col) const = 0;

    // Removes the dice of the hand, of the next hand, and everything on the board.
    virtual void DeleteHandDices() = 0;
    virtual void DeleteNextHandDices() = 0;
    virtual void ClearAll() = 0;
    // Creates each dice with its number, frozen state and seal and lays all of them at once on the
    // slots of their cells: no animation, no merge.
    virtual void PlaceDices(const std::vector<DiceData>& dices) = 0;
    // The board panel shows the score.
    virtual void SetCurrentScore(int score) = 0;
    // The shape of today's crowded challenge.
    virtual int CrowdedShapeId() const = 0;
};

}  // namespace quell
