/*
 * Reads one range from JSON over a default one, whose bounds of 0 and 0 contain no step.
 */
#include "game/rules/DifficultyRangeTime.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void from_json(const nlohmann::json& in, DifficultyRangeTime& range) {
    range = DifficultyRangeTime{};
    ReadField(in, "startPoint", range.startPoint);
    ReadField(in, "endPoint", range.endPoint);
    ReadField(in, "strategyId", range.strategyId);
}

}  // namespace quell
