#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quell {

// The whole text of a table file named with its extension ("Tables/Item.json"), or none when the
// game has no such file.
std::optional<std::string> LoadTableFileText(std::string_view path);

}  // namespace quell
