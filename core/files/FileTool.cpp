#include "core/files/FileTool.h"

#include <algorithm>

namespace quell {

namespace {

// "*" matches any run of characters, "?" any one.
bool Matches(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<std::filesystem::path> FileTool::GetFileFullNames(const std::filesystem::path& folderPath,
                                                              std::string_view searchPattern) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folderPath)) {
        if (entry.is_regular_file() && Matches(entry.path().filename().string(), searchPattern))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> FileTool::GetFileNames(const std::filesystem::path& folderPath,
                                                std::string_view searchPattern) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : GetFileFullNames(folderPath, searchPattern))
        names.push_back(file.filename().string());
    return names;
}

}  // namespace quell
