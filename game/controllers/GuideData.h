#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/controllers/EGuideType.h"
#include "game/startup/GDirection.h"

namespace quell {

// One step of the first-play guide.
struct GuideData {
    // Row by row, 0 = empty cell.
    using Map = std::vector<std::vector<int>>;

    EGuideType guideType = EGuideType::None;
    // x = row, y = column, in piece order.
    std::vector<glm::ivec2> targetCoords;
    GDirection targetDirection;
    // The board laid out when the step begins; none keeps the board.
    std::optional<Map> map;
    std::string text;
    // Placing the text is the guide mask's business.
    glm::vec2 textPos{0.0f};
};

}  // namespace quell
