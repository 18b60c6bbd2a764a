#pragma once

#include <string>

#include "data/types/EPropType.h"

namespace quell {

// The argument of "GetPropPanel": the booster offered for a rewarded video.
struct GetPropPanelData {
    EPropType PropType = EPropType::None;
    // "game" (a booster button on the board) or "new_game" (the start of a round).
    std::string OpenSource;
};

}  // namespace quell
