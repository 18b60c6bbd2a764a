/*
 * Fetches a plan asset as text and parses it, turning a missing file and malformed text alike into
 * an empty optional.
 */
#include "game/rules/DifficultyAsset.h"

#include "core/assets/AssetSystem.h"
#include "core/log/QLog.h"

namespace quell {

std::optional<nlohmann::json> LoadDifficultyAsset(std::string_view path) {
    std::optional<std::string> text = AssetSystem::Instance().LoadTableText(path);
    if (!text) {
        QLog::Error("Difficulty: the asset {0} is missing", path);
        return std::nullopt;
    }
    // The false switches exceptions off, so bad text comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        QLog::Error("Difficulty: the asset {0} is not JSON", path);
        return std::nullopt;
    }
    return document;
}

}  // namespace quell
