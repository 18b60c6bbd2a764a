#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// One stretch of a round's plan: the strategy used while the step lies in [startPoint, endPoint).
struct DifficultyRangeTime {
    int startPoint = 0;
    int endPoint = 0;
    int strategyId = 0;

    bool Contains(int step) const { return startPoint <= step && step < endPoint; }
};

void from_json(const nlohmann::json& in, DifficultyRangeTime& range);

}  // namespace quell
