#pragma once

#include <array>

namespace quell {

// The orientation of a two-dice piece: the first dice lies on the side of the pair's centre the
// direction points to. x runs along a board row (columns), y across rows; up is row + 1.
struct GDirection {
    int x = 0;
    int y = 0;

    static const GDirection left;
    static const GDirection up;
    static const GDirection right;
    static const GDirection down;
    // Also the neighbour order of the merge search.
    static const std::array<GDirection, 4> RotateGDirections;

    // The next direction of a tap: left -> up -> right -> down -> left; anything else -> left.
    static GDirection SimpleRote(GDirection direction);

    bool operator==(const GDirection&) const = default;
};

}  // namespace quell
