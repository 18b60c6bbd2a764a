#include "game/rules/DifficultyLifeTimes.h"

#include "core/log/QLog.h"
#include "game/rules/DifficultyAsset.h"

namespace quell {

bool DifficultyLifeTimes::FromJson(const nlohmann::json& document, std::string* error) {
    return ReadDifficultyList(document, "lifeTimes", lifeTimes, error);
}

DifficultyLifeTimes DifficultyLifeTimes::Load(std::string_view path) {
    DifficultyLifeTimes plans;
    std::optional<nlohmann::json> document = LoadDifficultyAsset(path);
    if (!document) return plans;
    std::string error;
    if (!plans.FromJson(*document, &error)) QLog::Error("Difficulty: {0} is malformed: {1}", path, error);
    return plans;
}

}  // namespace quell
