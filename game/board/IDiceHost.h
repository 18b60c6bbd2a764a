#pragma once

namespace quell {

class DiceItem;
class GameGraphic;

// What a die needs from the board page that owns it: the page is the die's trunk in the item tree
// and implements this. A die whose trunk does not is on no board.
class IDiceHost {
public:
    virtual ~IDiceHost() = default;

    // The board grid of the running round, or null when there is none.
    virtual GameGraphic* DiceGraphic() = 0;
    // The smoke puff of a merge at the die.
    virtual void PlayPuffEffect(DiceItem* diceItem) = 0;
    // Hides the die and gives it back to the page's pool.
    virtual void RemoveDice(DiceItem* diceItem) = 0;
};

}  // namespace quell
