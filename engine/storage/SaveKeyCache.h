#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// The keys of one data folder for one run. A key is derived from the password and a salt once, and
// every file written takes the salt the folder's files already carry, so a start derives one key
// however many files it opens. Each file still carries the salt in its own header: no single file
// can make the others unreadable.
//
// Main thread only: nothing here is locked.
class SaveKeyCache {
public:
    explicit SaveKeyCache(std::filesystem::path folder);
    ~SaveKeyCache();
    SaveKeyCache(const SaveKeyCache&) = delete;
    SaveKeyCache& operator=(const SaveKeyCache&) = delete;

    // The key of a salt for a format version (see SaveKeySource).
    StorageResult<SaveKey> KeyFor(std::string_view password, const SaveSalt& salt, int version);
    // The salt new writes use: the one most of the folder's files carry, else a new one.
    StorageResult<SaveSalt> FolderSalt();
    // A file of the current format was read with this salt: the folder's salt, unless one is known.
    void NoteFolderSalt(const SaveSalt& salt);

    // Key derivations so far.
    int derivations() const { return derivations_; }

private:
    struct Entry {
        std::string password;
        SaveSalt salt{};
        int version = 0;
        SaveKey key{};
    };

    std::filesystem::path folder_;
    std::optional<SaveSalt> folderSalt_;
    std::vector<Entry> keys_;
    int derivations_ = 0;
};

}  // namespace engine
