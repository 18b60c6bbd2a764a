/*
 * Reads the authored strategy list: Load fetches the asset and hands its document to FromJson,
 * which replaces the vector in one move once the whole list has been read.
 */
#include "game/rules/DifficultyStrategies.h"

#include "core/log/QLog.h"
#include "game/rules/DifficultyAsset.h"

namespace quell {

engine::Status DifficultyStrategies::FromJson(const nlohmann::json& document) {
    auto list = ReadDifficultyList<DifficultyStrategy>(document, "difficultyStrategies");
    if (!list) return list.error();
    difficultyStrategies = std::move(list).value();
    return {};
}

DifficultyStrategies DifficultyStrategies::Load(std::string_view path) {
    DifficultyStrategies strategies;
    std::optional<nlohmann::json> document = LoadDifficultyAsset(path);
    if (!document) return strategies;
    // After a failed read `strategies` is still the empty list it started as.
    if (engine::Status read = strategies.FromJson(*document); !read)
        QLog::Error("Difficulty: {0} is malformed: {1}", path, read.error().message);
    return strategies;
}

}  // namespace quell
