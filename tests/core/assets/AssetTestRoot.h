/*
 * Points the engine's resource root at a private folder for the lifetime of one object and
 * restores the former root when it ends. Copy still reads from the former root, so nested
 * instances must be destroyed in reverse order of creation.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace quell::testing {

// A resources folder of the test's own, in place of the game's while it lives.
class AssetTestRoot {
public:
    // Deletes whatever the folder already holds, so pass one that belongs to the test alone.
    explicit AssetTestRoot(const std::filesystem::path& folder)
        : folder_(folder), previous_(engine::Resources::root()) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Resources::SetRoot(folder_);
    }
    ~AssetTestRoot() {
        engine::Resources::SetRoot(previous_);
        // The error_code overload does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A copy would restore the root and delete the folder a second time.
    AssetTestRoot(const AssetTestRoot&) = delete;
    AssetTestRoot& operator=(const AssetTestRoot&) = delete;

    void Write(const std::string& path, std::string_view text) const {
        const auto file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the text byte for byte, without newline translation.
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file of the game's resources, copied to `path`.
    void Copy(const std::string& gameResource, const std::string& path) const {
        const auto file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(previous_ / gameResource, file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace quell::testing
