#pragma once

#include <vector>

namespace quell {

class GameGraphic;

// What the merge logic needs from the round controller that owns it.
class ICombineOwner {
public:
    virtual ~ICombineOwner() = default;

    // The round's board grid; none before the board is built.
    virtual GameGraphic* Graphic() const = 0;
    virtual int GetHandDicesCount() const = 0;
    virtual std::vector<int> GetHandDicesNumbers() const = 0;
    // The longest combo of a placement goes to the player's challenge records.
    virtual void RecordComboCount(int comboCount) = 0;
};

}  // namespace quell
