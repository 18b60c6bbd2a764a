#include "game/rules/DifficultyStrategies.h"

#include "core/log/QLog.h"
#include "game/rules/DifficultyAsset.h"

namespace quell {

bool DifficultyStrategies::FromJson(const nlohmann::json& document, std::string* error) {
    return ReadDifficultyList(document, "difficultyStrategies", difficultyStrategies, error);
}

DifficultyStrategies DifficultyStrategies::Load(std::string_view path) {
    DifficultyStrategies strategies;
    std::optional<nlohmann::json> document = LoadDifficultyAsset(path);
    if (!document) return strategies;
    std::string error;
    if (!strategies.FromJson(*document, &error))
        QLog::Error("Difficulty: {0} is malformed: {1}", path, error);
    return strategies;
}

}  // namespace quell
