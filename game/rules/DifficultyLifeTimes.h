#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Result.h"
#include "game/rules/DifficultyLifeTime.h"

namespace quell {

// The authored plans, the asset "DifficultyLifeTimes.json":
//   { "lifeTimes": [ { "id": 40, "rangeTimes": [ { "startPoint": 0, "endPoint": 40,
//                                                  "strategyId": 1 }, ... ] }, ... ] }
struct DifficultyLifeTimes {
    static constexpr std::string_view RESOURCE_PATH = "DifficultyLifeTimes.json";

    std::vector<DifficultyLifeTime> lifeTimes;

    // An error for a malformed document, in which case nothing is changed.
    engine::Status FromJson(const nlohmann::json& document);
    // A missing or malformed asset is logged and gives no plans, so the dice stay random.
    static DifficultyLifeTimes Load(std::string_view path = RESOURCE_PATH);
};

}  // namespace quell
