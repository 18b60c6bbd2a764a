#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// One daily challenge: its mode, variant and target, and today's progress towards it.
struct DailyData {
    int gameType = 0;  // a GameType value
    int gameShape = 0;
    float maxValue = 0.0f;
    float currentValue = 0.0f;
    bool success = false;
    int maxType = 0;  // over-max only: the dice value to reach

    bool operator==(const DailyData&) const = default;
};

void to_json(nlohmann::json& out, const DailyData& daily);
void from_json(const nlohmann::json& in, DailyData& daily);

}  // namespace quell
