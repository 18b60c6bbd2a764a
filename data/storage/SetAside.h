#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quell {

// Renames `file` to "<name>.<why>-YYYYMMDD-HHMMSS" (UTC from the wall clock; "-2", "-3", ... when
// taken) so that it is kept but no longer found under its own name. Returns the new path, or
// nothing when the file is not there or cannot be renamed (logged).
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file, std::string_view why);

}  // namespace quell
