#pragma once

namespace quell {

// One cell of the board: the square a dice can lie on. `number` is the value of the dice lying
// on it, 0 when empty; the board grid keeps it current and every occupancy test reads it.
class SlotItem {
public:
    virtual ~SlotItem() = default;

    int number = 0;
    int row = 0;
    int col = 0;
};

}  // namespace quell
