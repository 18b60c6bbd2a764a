#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quell {

// The JSON document of a difficulty plan asset, or none when it is missing or not JSON (logged).
std::optional<nlohmann::json> LoadDifficultyAsset(std::string_view path);

// Reads the list under `member` of a plan document into `out`; false with `error` set when the
// document or a record in it is malformed, and then `out` is left as it was.
template <class T>
bool ReadDifficultyList(const nlohmann::json& document, std::string_view member, std::vector<T>& out,
                        std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!document.is_object()) return fail("not an object");
    const auto it = document.find(member);
    if (it == document.end() || !it->is_array()) return fail(std::string(member) + " is not a list");
    try {
        out = it->get<std::vector<T>>();
    } catch (const std::exception& e) {
        return fail(std::string(member) + ": " + e.what());
    }
    return true;
}

}  // namespace quell
