/*
 * Turns one JSON object into a strategy. nlohmann::json finds the function by argument-dependent
 * lookup, so it has to stay in the strategy's namespace.
 */
#include "game/rules/DifficultyStrategy.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void from_json(const nlohmann::json& in, DifficultyStrategy& strategy) {
    // Resets first so that no value the target held before survives the read.
    strategy = DifficultyStrategy{};
    ReadField(in, "id", strategy.id);
    ReadField(in, "isEasy", strategy.isEasy);
    ReadField(in, "interval", strategy.interval);
    ReadField(in, "randomness", strategy.randomness);
    ReadField(in, "lowLevelWeight", strategy.lowLevelWeight);
    ReadField(in, "highLevelWeight", strategy.highLevelWeight);
}

}  // namespace quell
