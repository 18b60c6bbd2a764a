#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// Progress of one achievement kind.
struct AchievementData {
    int Count = 0;    // actions counted so far
    int Level = 0;    // levels whose awards were collected (0 to 3)
    int Reached = 0;  // levels whose target was met and announced (0 to 3)

    bool operator==(const AchievementData&) const = default;
};

void to_json(nlohmann::json& out, const AchievementData& data);
void from_json(const nlohmann::json& in, AchievementData& data);

}  // namespace quell
