#include "engine/storage/SaveFile.h"

#include <unistd.h>

#include <openssl/crypto.h>

#include "engine/object/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

SaveFile::SaveFile(fs::path path, SaveEncryption encryption, std::string password, SaveFileOptions options)
    : path_(std::move(path)),
      encryption_(encryption),
      password_(std::move(password)),
      options_(std::move(options)) {}

SaveFile::~SaveFile() {
    if (dirty_) {
        if (StorageStatus flushed = Flush(); !flushed) {
            Log::Error("Save file {} lost its last changes: {}", path_.string(), flushed.error().Describe());
        }
    }
    for (SaveCipher& c : derived_) OPENSSL_cleanse(c.key.data(), c.key.size());
    if (cipher_) OPENSSL_cleanse(cipher_->key.data(), cipher_->key.size());
}

bool SaveFile::UsesSettings(SaveEncryption encryption, std::string_view password) const {
    return encryption == encryption_ && (encryption == SaveEncryption::None || password == password_);
}

bool SaveFile::ExistsOnDisk() const {
    return ::access(path_.c_str(), F_OK) == 0 || ::access(BackupPathOf(path_).c_str(), F_OK) == 0;
}

StorageStatus SaveFile::CheckSettings() const {
    if (encryption_ == SaveEncryption::Aes && password_.empty()) {
        return StorageError{StorageErrorKind::InvalidArgument, "an encrypted save file needs a password"};
    }
    return {};
}

StorageResult<SaveKey> SaveFile::KeyFor(const SaveSalt& salt) {
    for (const SaveCipher& c : derived_) {
        if (c.salt == salt) return c.key;
    }
    StorageResult<SaveKey> key = DeriveSaveKey(password_, salt);
    if (key) derived_.push_back(SaveCipher{salt, key.value()});
    return key;
}

StorageResult<DecodedSave> SaveFile::Decode(std::span<const std::uint8_t> bytes) {
    return DecodeSave(bytes, encryption_, [this](const SaveSalt& salt) { return KeyFor(salt); });
}

StorageStatus SaveFile::Adopt(std::span<const std::uint8_t> bytes, const fs::path& from) {
    StorageResult<DecodedSave> decoded = Decode(bytes);
    if (!decoded) return decoded.error();
    document_ = std::move(decoded.value().document);
    cipher_.reset();
    if (decoded.value().salt) {
        StorageResult<SaveKey> key = KeyFor(*decoded.value().salt);
        if (!key) return key.error();
        cipher_ = SaveCipher{*decoded.value().salt, key.value()};
    }
    loaded_ = true;
    if (from != path_) {
        // The backup is the good copy now; put it back where the game looks for it.
        if (StorageStatus restored = WriteFileAtomically(path_, bytes, options_.syncWrites); !restored) {
            Log::Error("Save file {}: the backup could not be put back ({}); it is used from memory",
                       path_.string(), restored.error().Describe());
            dirty_ = true;
        }
    }
    return {};
}

StorageStatus SaveFile::Load() {
    if (loaded_) return {};
    if (StorageStatus settings = CheckSettings(); !settings) return settings;
    return LoadFromDisk();
}

StorageStatus SaveFile::LoadFromDisk() {
    const fs::path backupPath = BackupPathOf(path_);
    StorageResult<std::vector<std::uint8_t>> main = ReadWholeFile(path_, options_.maxFileSize);
    std::optional<StorageError> mainError;
    if (main) {
        StorageStatus adopted = Adopt(main.value(), path_);
        if (adopted) return {};
        mainError = adopted.error();
        if (mainError->kind != StorageErrorKind::Damaged &&
            mainError->kind != StorageErrorKind::WrongPassword) {
            return adopted;
        }
    } else if (main.error().kind != StorageErrorKind::NotFound) {
        return main.error();
    }

    StorageResult<std::vector<std::uint8_t>> backup = ReadWholeFile(backupPath, options_.maxFileSize);
    if (!backup && backup.error().kind != StorageErrorKind::NotFound) {
        return mainError ? *mainError : backup.error();
    }
    std::optional<StorageResult<DecodedSave>> backupDecoded;
    if (backup) backupDecoded = Decode(backup.value());

    // A failed key check with a backup that opens under the same password means the header is
    // damaged, not that the password is wrong.
    if (mainError && mainError->kind == StorageErrorKind::WrongPassword &&
        !(backupDecoded && backupDecoded->ok())) {
        return *mainError;
    }
    if (mainError) {
        StorageResult<fs::path> moved = MoveAside(path_, options_.now());
        if (!moved) {
            Log::Error("Save file {} is damaged ({}) and cannot be moved aside: {}", path_.string(),
                       mainError->message, moved.error().Describe());
            return *mainError;
        }
        Log::Error("Save file {} is damaged ({}); kept as {}", path_.string(), mainError->message,
                   moved.value().string());
    }
    if (!backup) {
        if (!mainError) {
            loaded_ = true;  // a new file
            return {};
        }
        Log::Error("Save file {} has no backup; its data could not be read", path_.string());
        return StorageError{StorageErrorKind::Damaged, mainError->message + "; no backup to fall back to"};
    }
    if (backupDecoded->ok()) {
        if (StorageStatus adopted = Adopt(backup.value(), backupPath); !adopted) return adopted;
        Log::Error("Save file {} was restored from its backup", path_.string());
        return {};
    }
    const StorageError& backupError = backupDecoded->error();
    if (backupError.kind == StorageErrorKind::Damaged) {
        StorageResult<fs::path> moved = MoveAside(backupPath, options_.now());
        if (moved) {
            Log::Error("Backup {} is damaged too ({}); kept as {}", backupPath.string(), backupError.message,
                       moved.value().string());
        } else {
            Log::Error("Backup {} is damaged too ({}) and cannot be moved aside: {}", backupPath.string(),
                       backupError.message, moved.error().Describe());
        }
    }
    if (!mainError) return backupError;
    return StorageError{StorageErrorKind::Damaged,
                        mainError->message + "; the backup failed too: " + backupError.message};
}

StorageStatus SaveFile::Write() {
    if (StorageStatus settings = CheckSettings(); !settings) return settings;
    StorageStatus written = EncodeAndWrite();
    if (written) {
        dirty_ = false;
    } else if (written.error().kind != StorageErrorKind::InvalidArgument) {
        dirty_ = true;
        Log::Error("Save file {} could not be written: {}", path_.string(), written.error().Describe());
    }
    return written;
}

StorageStatus SaveFile::EncodeAndWrite() {
    if (encryption_ == SaveEncryption::Aes && !cipher_) {
        StorageResult<SaveSalt> salt = MakeSaveSalt();
        if (!salt) return salt.error();
        StorageResult<SaveKey> key = KeyFor(salt.value());
        if (!key) return key.error();
        cipher_ = SaveCipher{salt.value(), key.value()};
    }
    StorageResult<std::vector<std::uint8_t>> bytes = EncodeSave(document_, cipher_ ? &*cipher_ : nullptr);
    if (!bytes) return bytes.error();
    return WriteFileAtomically(path_, bytes.value(), options_.syncWrites);
}

StorageStatus SaveFile::PutEntry(std::string_view key, json entry) {
    const std::string name(key);
    std::optional<json> previous;
    if (auto it = document_.find(name); it != document_.end()) previous = std::move(*it);
    document_[name] = std::move(entry);
    StorageStatus written = Write();
    if (!written && written.error().kind == StorageErrorKind::InvalidArgument) {
        // The value could not be encoded at all: keep the document writable.
        if (previous) {
            document_[name] = std::move(*previous);
        } else {
            document_.erase(name);
        }
    }
    return written;
}

template <SaveValueType T>
StorageResult<T> SaveFile::Get(std::string_view key, T defaultValue) {
    if (StorageStatus loaded = Load(); !loaded) return loaded.error();
    const auto it = document_.find(std::string(key));
    if (it == document_.end()) return defaultValue;
    std::optional<T> value = ReadSaveEntry<T>(*it);
    if (!value) return defaultValue;
    return std::move(*value);
}

template <SaveValueType T>
StorageStatus SaveFile::Set(std::string_view key, const T& value) {
    if (StorageStatus loaded = Load(); !loaded) return loaded;
    StorageResult<json> entry = MakeSaveEntry(value);
    if (!entry) return entry.error();
    return PutEntry(key, std::move(entry).value());
}

StorageResult<bool> SaveFile::HasKey(std::string_view key) {
    if (StorageStatus loaded = Load(); !loaded) return loaded.error();
    return document_.contains(std::string(key));
}

StorageStatus SaveFile::DeleteKey(std::string_view key) {
    if (StorageStatus loaded = Load(); !loaded) return loaded;
    const auto it = document_.find(std::string(key));
    if (it == document_.end()) return {};
    json previous = std::move(*it);
    document_.erase(it);
    StorageStatus written = Write();
    if (!written && written.error().kind == StorageErrorKind::InvalidArgument) {
        document_[std::string(key)] = std::move(previous);
    }
    return written;
}

StorageStatus SaveFile::DeleteAll() {
    if (StorageStatus loaded = Load(); !loaded) return loaded;
    document_ = json::object();
    return Write();
}

StorageResult<std::vector<std::string>> SaveFile::Keys() {
    if (StorageStatus loaded = Load(); !loaded) return loaded.error();
    std::vector<std::string> keys;
    keys.reserve(document_.size());
    for (const auto& [key, entry] : document_.items()) keys.push_back(key);
    return keys;
}

StorageResult<json> SaveFile::Document() {
    if (StorageStatus loaded = Load(); !loaded) return loaded.error();
    return document_;
}

StorageStatus SaveFile::ReplaceDocument(json document) {
    if (StorageStatus valid = ValidateSaveDocument(document); !valid) {
        return StorageError{StorageErrorKind::InvalidArgument, valid.error().message};
    }
    json previous = std::exchange(document_, std::move(document));
    const bool wasLoaded = std::exchange(loaded_, true);
    StorageStatus written = Write();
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
    for (const fs::path& file :
         {path_, BackupPathOf(path_), TempPathOf(path_), fs::path(path_.string() + ".bak.tmp")}) {
        if (StorageStatus removed = RemoveFileIfPresent(file); !removed && result) result = removed;
    }
    document_ = json::object();
    loaded_ = result.ok();
    dirty_ = false;
    cipher_.reset();
    return result;
}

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
