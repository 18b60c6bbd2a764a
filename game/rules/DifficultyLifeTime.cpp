/*
 * Reads one plan from JSON over a default one, so no ranges from the target's earlier contents
 * remain.
 */
#include "game/rules/DifficultyLifeTime.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void from_json(const nlohmann::json& in, DifficultyLifeTime& lifeTime) {
    lifeTime = DifficultyLifeTime{};
    ReadField(in, "id", lifeTime.id);
    ReadField(in, "rangeTimes", lifeTime.rangeTimes);
}

}  // namespace quell
