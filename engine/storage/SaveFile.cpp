/*
 * Keeps one save file as a JSON document in memory and writes the whole document back when it
 * changes. The key-based calls go through Load(), which reads the disk until one attempt settles
 * the content, and then work on document_. A change goes to Commit(), which writes at once or
 * hands the file to SaveWriteQueue; dirty_ records that memory is ahead of the disk. When Load()
 * falls back to an empty document it returns an error with loaded_ already true, so callers give
 * up only if loaded_ is still false.
 */
#include "engine/storage/SaveFile.h"

#include <unistd.h>

#include <openssl/crypto.h>

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveWriteQueue.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// The default name comes from path_, not from the parameter, which has been moved from by then;
// this relies on path_ being declared before name_. A path ending in slot1.es3 with no logical
// name gives "slot1.es3". The save file itself is not read until Load().
SaveFile::SaveFile(fs::path path, SaveEncryption encryption, std::string password, SaveFileOptions options,
                   std::string logicalName, std::shared_ptr<SaveKeyCache> keys)
    : path_(std::move(path)),
      encryption_(encryption),
      password_(std::move(password)),
      options_(std::move(options)),
      name_(logicalName.empty() ? path_.filename().string() : std::move(logicalName)),
      keys_(keys ? std::move(keys) : std::make_shared<SaveKeyCache>(path_.parent_path())) {}

SaveFile::~SaveFile() {
    // The queue was given a raw pointer to this object, so the entry has to go before the object
    // does.
    if (queued_) SaveWriteQueue::Remove(this);
    // Last chance for changes that were deferred or whose write failed. A destructor cannot return
    // the error, so it is logged here even if failureReported_ has already silenced the usual
    // message.
    if (dirty_) {
        if (StorageStatus flushed = Flush(); !flushed) {
            Log::Error("Save file {} lost its last changes: {}", path_.string(), flushed.error().Describe());
        }
    }
}

bool SaveFile::UsesSettings(SaveEncryption encryption, std::string_view password,
                            std::string_view logicalName) const {
    // The password counts only for encrypted files, so two plain requests with different passwords
    // still match. An empty logical name is expanded as in the constructor, so leaving it out and
    // passing the file's own name are the same.
    return encryption == encryption_ && (encryption == SaveEncryption::None || password == password_) &&
           (logicalName.empty() ? path_.filename().string() : std::string(logicalName)) == name_;
}

bool SaveFile::ExistsOnDisk() const {
    // A backup alone counts, because loading can restore the file from it. F_OK tests for
    // presence, not for whether the file can be read.
    return ::access(path_.c_str(), F_OK) == 0 || ::access(BackupPathOf(path_).c_str(), F_OK) == 0;
}

StorageStatus SaveFile::CheckSettings() const {
    if (encryption_ == SaveEncryption::Aes && password_.empty()) {
        return StorageError{StorageErrorKind::InvalidArgument, "an encrypted save file needs a password"};
    }
    return {};
}

// password_ stays the same for the life of this object, so only salt and version vary between
// calls. Reading and writing both get their keys here.
StorageResult<SaveKey> SaveFile::KeyFor(const SaveSalt& salt, int version) {
    return keys_->KeyFor(password_, salt, version);
}

StorageResult<DecodedSave> SaveFile::Decode(std::span<const std::uint8_t> bytes) {
    // The main file and its backup are both decoded under name_, so the backup's different name on
    // disk does not change its key.
    return DecodeSave(
        bytes, encryption_, [this](const SaveSalt& salt, int version) { return KeyFor(salt, version); },
        name_);
}

// Makes decoded bytes the current document. A failed decode returns before any member changes, so
// LoadFromDisk() can go on to the backup. A failed write-back is not an error for the caller,
// since the document is already in memory.
StorageStatus SaveFile::Adopt(std::span<const std::uint8_t> bytes, const fs::path& from) {
    StorageResult<DecodedSave> decoded = Decode(bytes);
    if (!decoded) return decoded.error();
    document_ = std::move(decoded.value().document);
    // A version-1 salt belongs to its one file, so only a current-version salt is passed on as the
    // folder's.
    if (decoded.value().salt && decoded.value().version == kSaveFormatVersion) {
        keys_->NoteFolderSalt(*decoded.value().salt);
    }
    loaded_ = true;
    if (from != path_) {
        // The backup is the good copy now; put it back where the game looks for it.
        if (StorageStatus restored = WriteFileAtomically(path_, bytes, options_.syncWrites); !restored) {
            Log::Error("Save file {}: the backup could not be put back ({}); it is used from memory",
                       path_.string(), restored.error().Describe());
            // Leaves the restored content due for writing, so a later change, Flush() or the
            // destructor tries again.
            MarkDirty();
        }
    }
    return {};
}

StorageStatus SaveFile::Load() {
    if (loaded_) return {};
    // Checked before the disk is touched, so that a forgotten password is reported as a caller's
    // mistake and cannot get a good file moved aside.
    if (StorageStatus settings = CheckSettings(); !settings) return settings;
    return LoadFromDisk();
}

namespace {

// What a file kept aside is called after, for each reason this build cannot read it; nothing for a
// failure of the moment (the disk), which is worth trying again.
std::optional<std::string_view> AsideReason(StorageErrorKind kind) {
    // The words end up in file names on disk. An empty result also tells LoadFromDisk() to leave
    // the main file where it is.
    switch (kind) {
        case StorageErrorKind::Damaged:
            return "corrupt";
        case StorageErrorKind::WrongPassword:
            return "wrongkey";
        case StorageErrorKind::WrongEncryption:
            return "wrongencoding";
        case StorageErrorKind::NewerVersion:
            return "newer";
        default:
            return std::nullopt;
    }
}

}  // namespace

// dirty_ is left alone: the empty document is not written until something changes it.
void SaveFile::StartEmpty() {
    document_ = json::object();
    loaded_ = true;
}

// Tries the main file, then the backup, then an empty document. Early error returns leave loaded_
// false, so the next call reads the disk again; the other ways out set it.
StorageStatus SaveFile::LoadFromDisk() {
    if (RemoveTemporariesOf(path_)) Log::Info("Save file {}: removed a half-written copy", path_.string());
    const fs::path backupPath = BackupPathOf(path_);
    StorageResult<std::vector<std::uint8_t>> main = ReadWholeFile(path_, options_.maxFileSize);
    std::optional<StorageError> mainError;
    if (main) {
        StorageStatus adopted = Adopt(main.value(), path_);
        if (adopted) return {};
        // A passing failure says nothing about the content, so the file stays in place and the
        // backup is not consulted.
        if (!AsideReason(adopted.error().kind)) return adopted;
        mainError = adopted.error();
    } else if (main.error().kind != StorageErrorKind::NotFound) {
        return main.error();
    }

    StorageResult<std::vector<std::uint8_t>> backup = ReadWholeFile(backupPath, options_.maxFileSize);
    // Neither copy exists, which is normal for a first run: success, with document_ still the
    // empty object.
    if (!mainError && !backup && backup.error().kind == StorageErrorKind::NotFound) {
        loaded_ = true;  // a new file
        return {};
    }
    std::optional<StorageResult<DecodedSave>> backupDecoded;
    // Stays empty when the backup could not be read at all, which the steps below tell apart from
    // a backup that was read but not decoded.
    if (backup) backupDecoded = Decode(backup.value());

    std::string report;  // one line for the whole recovery
    if (mainError) {
        // The dereference holds because mainError is set only after AsideReason() gave a word for
        // its kind.
        StorageResult<fs::path> moved = MoveAside(path_, options_.now(), *AsideReason(mainError->kind));
        if (!moved) {
            Log::Error("Save file {} cannot be read ({}) nor kept aside: {}", path_.string(),
                       mainError->Describe(), moved.error().Describe());
            // The unreadable file is still in place and loaded_ is still false, so Set() and the
            // other calls that load first stop here instead of writing over it.
            return *mainError;
        }
        report = fmt::format("Save file {} cannot be read ({}); kept as {}", path_.string(),
                             mainError->Describe(), moved.value().filename().string());
    }
    if (backupDecoded && backupDecoded->ok()) {
        // Adopt() writes the backup's bytes back as they are, without encoding them again, so a
        // version-1 backup stays version 1 until the next write.
        if (StorageStatus adopted = Adopt(backup.value(), backupPath); !adopted) return adopted;
        Log::Error("{}; restored from its backup", report.empty() ? "Save file " + path_.string() : report);
        return {};
    }

    // Nothing readable is left: the game goes on from the defaults, the unreadable copies kept.
    StorageError why = mainError ? *mainError : backup ? backupDecoded->error() : backup.error();
    // No report yet means the main file was not found and only the backup was there to try.
    if (report.empty()) report = fmt::format("Save file {} is missing", path_.string());
    if (!backup) {
        report += backup.error().kind == StorageErrorKind::NotFound
                      ? "; no backup"
                      : fmt::format("; its backup cannot be read ({})", backup.error().Describe());
    } else if (std::optional<std::string_view> reason = AsideReason(backupDecoded->error().kind)) {
        // A failed move does not stop the recovery; the report just leaves out the new name.
        StorageResult<fs::path> moved = MoveAside(backupPath, options_.now(), *reason);
        report += fmt::format("; its backup cannot be read either ({})", backupDecoded->error().Describe());
        if (moved) report += fmt::format(" and is kept as {}", moved.value().filename().string());
    } else {
        report += fmt::format("; its backup cannot be read ({})", backupDecoded->error().Describe());
    }
    Log::Error("{}; starting from the defaults", report);
    StartEmpty();
    // The caller gets this error although loaded_ is now true. The next Load() returns success at
    // its first line, so the reason is passed on once.
    why.message += "; no good backup, starting from the defaults";
    return why;
}

void SaveFile::MarkDirty() {
    dirty_ = true;
    // queued_ keeps the file in the list once: ten changes in a frame make one entry and one
    // write. When writes are not deferred, only the flag is set.
    if (SaveWriteQueue::deferring() && !queued_) {
        queued_ = true;
        SaveWriteQueue::Add(this);
    }
}

StorageStatus SaveFile::Commit() {
    // Success here means the change was accepted, not that it is on disk; a later write error does
    // not reach this caller.
    if (SaveWriteQueue::deferring()) {
        MarkDirty();
        return {};
    }
    return Write();
}

StorageStatus SaveFile::Write() {
    if (StorageStatus settings = CheckSettings(); !settings) return settings;
    // Failures split in two. InvalidArgument is the caller's mistake and leaves the flags as they
    // were; anything else sets dirty_ so that the change is tried again. failureReported_ is not
    // reset on success, so a second run of failures is silent, while failing_ still lets each
    // recovery be logged.
    StorageStatus written = EncodeAndWrite();
    if (written) {
        dirty_ = false;
        if (failing_) Log::Info("Save file {} is written again", path_.string());
        failing_ = false;
    } else if (written.error().kind != StorageErrorKind::InvalidArgument) {
        dirty_ = true;
        failing_ = true;
        if (!failureReported_) {
            failureReported_ = true;
            Log::Error(
                "Save file {} could not be written: {} (the change is kept and tried again; "
                "later failures of this file are not logged)",
                path_.string(), written.error().Describe());
        }
    }
    return written;
}

StorageStatus SaveFile::EncodeAndWrite() {
    std::optional<SaveCipher> cipher;
    if (encryption_ == SaveEncryption::Aes) {
        StorageResult<SaveSalt> salt = keys_->FolderSalt();
        if (!salt) return salt.error();
        StorageResult<SaveKey> key = KeyFor(salt.value(), kSaveFormatVersion);
        if (!key) return key.error();
        cipher = SaveCipher{salt.value(), key.value()};
    }
    StorageResult<std::vector<std::uint8_t>> bytes =
        EncodeSave(document_, cipher ? &*cipher : nullptr, name_);
    // Done before the result is checked, so that this copy of the key is wiped after a failed
    // encode too.
    if (cipher) OPENSSL_cleanse(cipher->key.data(), cipher->key.size());
    if (!bytes) return bytes.error();
    return WriteFileAtomically(path_, bytes.value(), options_.syncWrites);
}

StorageStatus SaveFile::PutEntry(std::string_view key, json entry) {
    const std::string name(key);
    const auto it = document_.find(name);
    // An equal value normally costs no write. If dirty_ is set, though, the document in memory has
    // not reached the disk, so setting the same value again serves as a retry.
    if (it != document_.end() && *it == entry) return dirty_ ? Commit() : StorageStatus{};
    // Checked now, so that a text that cannot be encoded never reaches a deferred write.
    try {
        (void)json(name).dump();
        (void)entry.dump();
    } catch (const json::exception& e) {
        return StorageError{StorageErrorKind::InvalidArgument, e.what()};
    }
    document_[name] = std::move(entry);
    return Commit();
}

// An absent key and an entry that does not read as T both give the default, without an error and
// without storing it.
template <SaveValueType T>
StorageResult<T> SaveFile::Get(std::string_view key, T defaultValue) {
    // A file that was recovered has been reported already; its document holds what is left.
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded.error();
    const auto it = document_.find(std::string(key));
    if (it == document_.end()) return defaultValue;
    std::optional<T> value = ReadSaveEntry<T>(*it);
    if (!value) return defaultValue;
    return std::move(*value);
}

template <SaveValueType T>
StorageStatus SaveFile::Set(std::string_view key, const T& value) {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded;
    StorageResult<json> entry = MakeSaveEntry(value);
    if (!entry) return entry.error();
    return PutEntry(key, std::move(entry).value());
}

// Looks only for the name, so it can be true for an entry that Get() answers with the default
// because its type differs.
StorageResult<bool> SaveFile::HasKey(std::string_view key) {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded.error();
    return document_.contains(std::string(key));
}

StorageStatus SaveFile::DeleteKey(std::string_view key) {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded;
    const auto it = document_.find(std::string(key));
    // Deleting an absent key changes nothing, but like PutEntry() it retries a write that is still
    // owed.
    if (it == document_.end()) return dirty_ ? Commit() : StorageStatus{};
    document_.erase(it);
    return Commit();
}

StorageStatus SaveFile::DeleteAll() {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded;
    // An empty document is still written when there is no file yet, so after a successful
    // immediate write the file exists. Remove() is the call that takes it off the disk.
    if (document_.empty() && !dirty_ && ExistsOnDisk()) return {};
    document_ = json::object();
    return Commit();
}

StorageResult<std::vector<std::string>> SaveFile::Keys() {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded.error();
    std::vector<std::string> keys;
    keys.reserve(document_.size());
    // The names are copied, so the list stays valid through later changes. nlohmann's default
    // object is an ordered map, so they come out sorted.
    for (const auto& [key, entry] : document_.items()) keys.push_back(key);
    return keys;
}

StorageResult<json> SaveFile::Document() {
    if (StorageStatus loaded = Load(); !loaded && !loaded_) return loaded.error();
    return document_;
}

// Does not load first, since the old content is to be replaced anyway. It calls Write() directly,
// so it reaches the disk at once even while other changes are deferred.
StorageStatus SaveFile::ReplaceDocument(json document) {
    if (StorageStatus valid = ValidateSaveDocument(document); !valid) {
        return StorageError{StorageErrorKind::InvalidArgument, valid.error().message};
    }
    json previous = std::exchange(document_, std::move(document));
    const bool wasLoaded = std::exchange(loaded_, true);
    StorageStatus written = Write();
    // Rolls back only when the request itself was at fault, such as an encrypted file with no
    // password. Restoring loaded_ too matters if the file had not been read: the next call then
    // reads it instead of trusting the empty previous document. After a disk failure the new
    // document stays and dirty_ is set.
    if (!written && written.error().kind == StorageErrorKind::InvalidArgument) {
        document_ = std::move(previous);
        loaded_ = wasLoaded;
    }
    return written;
}

StorageStatus SaveFile::Flush() {
    if (!dirty_) return {};
    return Write();
}

StorageStatus SaveFile::Remove() {
    StorageStatus result;
    for (const fs::path& file : {path_, BackupPathOf(path_)}) {
        // Both files are tried even if the first fails, and the first error is the one returned.
        if (StorageStatus removed = RemoveFileIfPresent(file); !removed && result) result = removed;
    }
    RemoveTemporariesOf(path_);
    document_ = json::object();
    // If something could not be removed, the next access reads the disk again to see what is left.
    loaded_ = result.ok();
    // Drops pending changes; otherwise the destructor's flush would create the file again.
    dirty_ = false;
    return result;
}

// The template bodies live in this .cpp, so each supported type has to be instantiated here. Using
// another type elsewhere compiles against the header but fails to link.
#define QUELL_SAVE_VALUE_TYPE(T)                                     \
    template StorageResult<T> SaveFile::Get<T>(std::string_view, T); \
    template StorageStatus SaveFile::Set<T>(std::string_view, const T&);
QUELL_SAVE_VALUE_TYPE(bool)
QUELL_SAVE_VALUE_TYPE(int)
QUELL_SAVE_VALUE_TYPE(std::int64_t)
QUELL_SAVE_VALUE_TYPE(float)
QUELL_SAVE_VALUE_TYPE(double)
QUELL_SAVE_VALUE_TYPE(std::string)
QUELL_SAVE_VALUE_TYPE(SaveDateTime)
QUELL_SAVE_VALUE_TYPE(json)
#undef QUELL_SAVE_VALUE_TYPE

}  // namespace engine
