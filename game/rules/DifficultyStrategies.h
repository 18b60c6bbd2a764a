#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Result.h"
#include "game/rules/DifficultyStrategy.h"

namespace quell {

// The authored strategies, the asset "DifficultyStrategies.json":
//   { "difficultyStrategies": [ { "id": 1, "isEasy": true, "interval": 6, "randomness": 2,
//                                 "lowLevelWeight": 1, "highLevelWeight": 1 }, ... ] }
struct DifficultyStrategies {
    static constexpr std::string_view RESOURCE_PATH = "DifficultyStrategies.json";

    std::vector<DifficultyStrategy> difficultyStrategies;

    // An error for a malformed document, in which case nothing is changed.
    engine::Status FromJson(const nlohmann::json& document);
    // A missing or malformed asset is logged and gives no strategies, so the dice stay random.
    static DifficultyStrategies Load(std::string_view path = RESOURCE_PATH);
};

}  // namespace quell
