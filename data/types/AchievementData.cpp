/*
 * Turns an achievement record into a JSON object and back; reading resets the target first, so an
 * absent or null member comes out as zero.
 */
#include "data/types/AchievementData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const AchievementData& data) {
    out = nlohmann::json{{"Count", data.Count}, {"Level", data.Level}, {"Reached", data.Reached}};
}

void from_json(const nlohmann::json& in, AchievementData& data) {
    data = AchievementData{};
    ReadField(in, "Count", data.Count);
    ReadField(in, "Level", data.Level);
    ReadField(in, "Reached", data.Reached);
}

}  // namespace quell
