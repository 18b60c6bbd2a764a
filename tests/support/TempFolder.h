#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quell::testing {

// A new empty folder under the system's temporary folder, removed with everything in it.
// Every folder is new, so test programs that run at once never share one, and its name carries
// the running test's name so a folder left behind by a crash says whose it was.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // The path as text, for the settings that take one.
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace quell::testing
