#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveKeyCache.h"
#include "engine/storage/SaveSettings.h"
#include "engine/storage/SaveValue.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// The save-file library: typed keys in files chosen per call by SaveSettings. Each file is read once
// and kept (one SaveFile per path); every change writes it through at once. A path used with other
// encryption or password than before is read again under the new settings.
//
// Reads of absent keys, or of keys written as another type, give the default; a file that cannot be
// read gives an error instead, so a caller never mistakes lost data for a fresh start. Failures that
// touch the disk (damage, recovery, failed writes) are logged here; the rest are only returned.
//
// Main thread only: nothing here is locked.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path saveFolder, SaveFileOptions options = {});
    ~SaveFiles();
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;

    const std::filesystem::path& saveFolder() const { return folder_; }
    std::filesystem::path Resolve(const SaveSettings& settings) const;

    template <SaveValueType T>
    StorageResult<T> Get(const SaveSettings& settings, std::string_view key, T defaultValue);
    StorageResult<std::string> Get(const SaveSettings& settings, std::string_view key,
                                   const char* defaultValue);
    template <SaveValueType T>
    StorageStatus Set(const SaveSettings& settings, std::string_view key, const T& value);
    StorageStatus Set(const SaveSettings& settings, std::string_view key, const char* value);

    StorageResult<bool> HasKey(const SaveSettings& settings, std::string_view key);
    StorageStatus DeleteKey(const SaveSettings& settings, std::string_view key);
    StorageResult<std::vector<std::string>> Keys(const SaveSettings& settings);

    bool FileExists(const SaveSettings& settings) const;
    // Reads and validates the file; NotFound when there is none, Damaged when no good copy is left.
    StorageStatus Open(const SaveSettings& settings);
    StorageStatus DeleteFile(const SaveSettings& settings);
    // Writes the document of one file into another, encoded as the target's settings say (plain to
    // encrypted and back, or a new password). The source stays. from and to may name the same path.
    StorageStatus Copy(const SaveSettings& from, const SaveSettings& to);

    // Retries writes that failed.
    StorageStatus Flush();

    // The keys every file of this folder shares.
    SaveKeyCache& keys() { return *keys_; }

private:
    StorageResult<SaveFile*> FileFor(const SaveSettings& settings);

    std::filesystem::path folder_;
    SaveFileOptions options_;
    std::shared_ptr<SaveKeyCache> keys_;
    std::map<std::filesystem::path, std::unique_ptr<SaveFile>> files_;
};

}  // namespace engine
