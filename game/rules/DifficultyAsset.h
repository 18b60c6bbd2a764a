#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Result.h"

namespace quell {

// The JSON document of a difficulty plan asset, or none when it is missing or not JSON (logged).
std::optional<nlohmann::json> LoadDifficultyAsset(std::string_view path);

// The list under `member` of a plan document; an error when the document or a record in it is
// malformed.
template <class T>
engine::Result<std::vector<T>> ReadDifficultyList(const nlohmann::json& document, std::string_view member) {
    if (!document.is_object()) return engine::Error{"not an object"};
    const auto it = document.find(member);
    if (it == document.end() || !it->is_array()) return engine::Error{std::string(member) + " is not a list"};
    try {
        return it->get<std::vector<T>>();
    } catch (const std::exception& e) {
        return engine::Error{e.what()}.WithContext(member);
    }
}

}  // namespace quell
