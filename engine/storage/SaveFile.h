#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveSettings.h"
#include "engine/storage/SaveValue.h"
#include "engine/storage/StorageResult.h"

namespace engine {

struct SaveFileOptions {
    // fsync each write and its folder. Only benchmarks turn this off, to see the library's own cost.
    bool syncWrites = true;
    // Clock for the names of moved-aside damaged files.
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
    // Anything larger is not one of our files.
    std::size_t maxFileSize = std::size_t(64) << 20;
};

// One save file: its document is read and validated once, then kept; every change writes the whole
// file atomically (see AtomicFile.h). For encrypted files the key is derived once per file and run.
//
// A file that does not decrypt or parse is moved aside as "<name>.corrupt-<time>", the backup
// "<name>.bak" is tried and, when good, put back in its place; both steps are logged. With no good
// copy the call fails with Damaged and the next call starts the file empty. Files of another
// password or encoding are left untouched and every call fails until the right settings are used.
// A write that fails keeps the change in memory and is retried by the next write or Flush().
//
// Main thread only: nothing here is locked.
class SaveFile {
public:
    SaveFile(std::filesystem::path path, SaveEncryption encryption, std::string password,
             SaveFileOptions options = {});
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool UsesSettings(SaveEncryption encryption, std::string_view password) const;

    // Reads and validates the file unless that was done already. A missing file is an empty document.
    StorageStatus Load();
    // The file or its backup is on disk.
    bool ExistsOnDisk() const;

    // The default when the key is absent or holds another type.
    template <SaveValueType T>
    StorageResult<T> Get(std::string_view key, T defaultValue);
    template <SaveValueType T>
    StorageStatus Set(std::string_view key, const T& value);

    StorageResult<bool> HasKey(std::string_view key);
    StorageStatus DeleteKey(std::string_view key);
    StorageStatus DeleteAll();
    StorageResult<std::vector<std::string>> Keys();

    StorageResult<nlohmann::json> Document();
    // Writes a whole validated document, the file's current content becoming the backup.
    StorageStatus ReplaceDocument(nlohmann::json document);

    // Writes the document if a write failed since the last good one.
    StorageStatus Flush();
    // Removes the file, its backup and any half-written copy (moved-aside damaged copies stay).
    StorageStatus Remove();

private:
    StorageStatus LoadFromDisk();
    StorageStatus Adopt(std::span<const std::uint8_t> bytes, const std::filesystem::path& from);
    StorageResult<DecodedSave> Decode(std::span<const std::uint8_t> bytes);
    StorageResult<SaveKey> KeyFor(const SaveSalt& salt);
    StorageStatus PutEntry(std::string_view key, nlohmann::json entry);
    StorageStatus Write();
    StorageStatus EncodeAndWrite();
    StorageStatus CheckSettings() const;

    std::filesystem::path path_;
    SaveEncryption encryption_;
    std::string password_;
    SaveFileOptions options_;
    bool loaded_ = false;
    bool dirty_ = false;
    nlohmann::json document_ = nlohmann::json::object();
    std::optional<SaveCipher> cipher_;  // salt and key of the file as written
    std::vector<SaveCipher> derived_;   // every key derived this run, by salt
};

}  // namespace engine
