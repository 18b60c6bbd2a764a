/*
 * Loads the plan list, logging a malformed document and then returning an empty set instead of an
 * error.
 */
#include "game/rules/DifficultyLifeTimes.h"

#include "core/log/QLog.h"
#include "game/rules/DifficultyAsset.h"

namespace quell {

engine::Status DifficultyLifeTimes::FromJson(const nlohmann::json& document) {
    auto list = ReadDifficultyList<DifficultyLifeTime>(document, "lifeTimes");
    if (!list) return list.error();
    // Replaced only once every record has been read, so an error leaves the old plans in place.
    lifeTimes = std::move(list).value();
    return {};
}

DifficultyLifeTimes DifficultyLifeTimes::Load(std::string_view path) {
    DifficultyLifeTimes plans;
    std::optional<nlohmann::json> document = LoadDifficultyAsset(path);
    if (!document) return plans;
    if (engine::Status read = plans.FromJson(*document); !read)
        QLog::Error("Difficulty: {0} is malformed: {1}", path, read.error().message);
    return plans;
}

}  // namespace quell
