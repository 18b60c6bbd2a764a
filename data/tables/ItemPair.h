#pragma once

namespace quell {

// One reward or grant of a table: an item kind (1 undo, 2 hammer, 3 magnet, 4 diamond, 5 next dice)
// and how many. Written in the table files as a two-number array, [id, count].
struct ItemPair {
    int id = 0;
    int count = 0;

    bool operator==(const ItemPair&) const = default;
};

}  // namespace quell
