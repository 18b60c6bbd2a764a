#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quell {

// Folder listings: the files directly in a folder whose names match a pattern of "*" (any run of
// characters) and "?" (one character), sorted by name. A missing folder throws
// std::filesystem::filesystem_error.
class FileTool {
public:
    static std::vector<std::string> GetFileNames(const std::filesystem::path& folderPath,
                                                 std::string_view searchPattern);
    static std::vector<std::filesystem::path> GetFileFullNames(const std::filesystem::path& folderPath,
                                                               std::string_view searchPattern);
};

}  // namespace quell
