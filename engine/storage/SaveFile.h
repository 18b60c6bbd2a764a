#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveKeyCache.h"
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

// One save file: its document is read and validated once, then kept; a change writes the whole file
// atomically (see AtomicFile.h), at once or, while SaveWriteQueue defers, once at the end of the
// frame. A change that leaves the document as it was writes nothing. Encrypted files are written in
// the current format under the folder's salt, whatever format they were read in.
//
// A file this build cannot read for any reason (damaged, another password or encoding, a newer
// format) never blocks saving: it is kept as "<name>.<why>-<time>" (why: corrupt, wrongkey,
// wrongencoding, newer), the backup "<name>.bak" is tried and, when good, put back in its place;
// otherwise the file starts empty. Each such recovery is logged once, and Load() returns the reason
// once; later calls work on the recovered document. A write that fails keeps the change in memory,
// is logged at error level the first time in a run only, and is retried by the next change or
// Flush(). Half-written copies left by a killed writer are removed when the file is first read.
//
// Main thread only: nothing here is locked.
class SaveFile {
public:
    // `logicalName` (default: the file name of `path`) is what the key is derived over; `keys` is
    // shared by the files of one folder (default: a cache of this file's own).
    SaveFile(std::filesystem::path path, SaveEncryption encryption, std::string password,
             SaveFileOptions options = {}, std::string logicalName = {},
             std::shared_ptr<SaveKeyCache> keys = nullptr);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool UsesSettings(SaveEncryption encryption, std::string_view password,
                      std::string_view logicalName) const;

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
    StorageResult<SaveKey> KeyFor(const SaveSalt& salt, int version);
    StorageStatus PutEntry(std::string_view key, nlohmann::json entry);
    // The document changed: written now, or marked for the end of the frame.
    StorageStatus Commit();
    void MarkDirty();
    StorageStatus Write();
    StorageStatus EncodeAndWrite();
    // Nothing readable was left: the file goes on from an empty document.
    void StartEmpty();
    StorageStatus CheckSettings() const;

    std::filesystem::path path_;
    SaveEncryption encryption_;
    std::string password_;
    SaveFileOptions options_;
    friend class SaveWriteQueue;

    bool loaded_ = false;
    bool dirty_ = false;
    bool queued_ = false;           // in SaveWriteQueue's list
    bool failing_ = false;          // the last write failed
    bool failureReported_ = false;  // a failed write was logged this run
    nlohmann::json document_ = nlohmann::json::object();
    std::string name_;
    std::shared_ptr<SaveKeyCache> keys_;
};

}  // namespace engine
