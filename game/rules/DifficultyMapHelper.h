#pragma once

#include <functional>
#include <vector>

#include "game/rules/MatchResult.h"

namespace quell {

class CombineLogic;
class DiceItem;
class GameGraphic;
class SlotItem;

// Builds proposals for the next piece from the board. Easy proposals put a die of a pair's value
// on an empty slot beside that pair, so the next piece can complete a merge; hard proposals bring
// the values the board holds least of. Neighbours are visited (row - 1, col), (row, col + 1),
// (row + 1, col), (row, col - 1). Every proposal is Empty without a board.
class DifficultyMapHelper {
public:
    // The running round's merge logic, asked on every use: rounds come and go.
    using BoardSource = std::function<CombineLogic*()>;

    explicit DifficultyMapHelper(BoardSource board);

    // One die beside an isolated pair.
    MatchResult GetOneConnect();
    // One die beside any die on the board.
    MatchResult GetOneRelate();
    // Two dice of different values, each beside an isolated pair of its own value.
    MatchResult GetTwoConnect();
    // The rarest value on the board.
    MatchResult GetOneDifferent();
    // The two rarest values on the board.
    MatchResult GetTwoDifferent();
    static MatchResult GetResult(int row, int col, int number);
    // The rarest and the second rarest of the values 1 up to the highest value 1 to 5 on the board,
    // with one missing value dropped; [0] when none qualifies.
    std::vector<int> GetDifferents();

private:
    // The first empty slot beside the die, or null.
    static SlotItem* FirstEmptyNeighbour(const GameGraphic& graphic, const DiceItem& dice);
    // From a random start, once round the list: the first die of value 5 or less with an empty
    // slot beside it, as a one-die proposal.
    static MatchResult FirstFittingDice(const GameGraphic& graphic, const std::vector<DiceItem*>& dice);

    BoardSource board_;
};

}  // namespace quell
