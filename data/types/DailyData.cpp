/*
 * Saves a daily challenge as a flat JSON object and rebuilds it, filling absent or null members
 * with the defaults.
 */
#include "data/types/DailyData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const DailyData& daily) {
    out = nlohmann::json{{"gameType", daily.gameType}, {"gameShape", daily.gameShape},
                         {"maxValue", daily.maxValue}, {"currentValue", daily.currentValue},
                         {"success", daily.success},   {"maxType", daily.maxType}};
}

void from_json(const nlohmann::json& in, DailyData& daily) {
    daily = DailyData{};
    // Throws std::invalid_argument when the input is no object; by then the target has already
    // been reset to the defaults.
    ReadField(in, "gameType", daily.gameType);
    ReadField(in, "gameShape", daily.gameShape);
    ReadField(in, "maxValue", daily.maxValue);
    ReadField(in, "currentValue", daily.currentValue);
    ReadField(in, "success", daily.success);
    ReadField(in, "maxType", daily.maxType);
}

}  // namespace quell
