#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/DifficultyRangeTime.h"

namespace quell {

// The plan of a round of one easy level over a cycle of placed pieces that repeats.
struct DifficultyLifeTime {
    int id = 0;  // the easy level it serves
    std::vector<DifficultyRangeTime> rangeTimes;
};

void from_json(const nlohmann::json& in, DifficultyLifeTime& lifeTime);

}  // namespace quell
