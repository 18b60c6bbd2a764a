/*
 * Steps a direction through a fixed cycle of four unit vectors, where the array's order is the
 * turn order.
 */
#include "game/startup/GDirection.h"

#include <algorithm>

namespace quell {

const GDirection GDirection::left{-1, 0};
const GDirection GDirection::up{0, 1};
const GDirection GDirection::right{1, 0};
const GDirection GDirection::down{0, -1};
const std::array<GDirection, 4> GDirection::RotateGDirections{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

GDirection GDirection::SimpleRote(GDirection direction) {
    const auto& all = RotateGDirections;
    const auto found = std::find(all.begin(), all.end(), direction);
    // Must come before std::next, which may not be applied to end(); {0, 0}, for example, gives
    // left.
    if (found == all.end()) return all.front();
    return std::next(found) == all.end() ? all.front() : *std::next(found);
}

}  // namespace quell
