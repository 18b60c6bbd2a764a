/*
 * Routes requests that carry their own settings to one SaveFile per path. FileFor() finds or
 * creates that object in files_, and most calls then just forward to it. The objects share
 * options_ and one key cache, and they live until their file is deleted, their settings change or
 * this object goes. Pending changes therefore sit in the map's entries, and dropping an entry
 * makes its destructor try to write them.
 */
#include "engine/storage/SaveFiles.h"

#include <unistd.h>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

// One cache serves all the files made here, including those whose absolute path lies outside
// folder_.
SaveFiles::SaveFiles(fs::path saveFolder, SaveFileOptions options)
    : folder_(std::move(saveFolder)),
      options_(std::move(options)),
      keys_(std::make_shared<SaveKeyCache>(folder_)) {}

// Destroying the map runs the SaveFile destructors, which write changes still pending.
SaveFiles::~SaveFiles() = default;

// Normalizing gives different spellings one map key: with folder /saves, "slots/../a.es3" and
// "a.es3" both become /saves/a.es3. It works on the text alone, so symbolic links are not
// followed.
fs::path SaveFiles::Resolve(const SaveSettings& settings) const {
    if (settings.path.is_absolute()) return settings.path.lexically_normal();
    return (folder_ / settings.path).lexically_normal();
}

// The returned pointer belongs to files_. It stays good until the same path is asked for under
// other settings or the file is deleted, so fetch it again for each operation rather than keeping
// it.
StorageResult<SaveFile*> SaveFiles::FileFor(const SaveSettings& settings) {
    // A path such as "slots/" has no file name and is refused along with the empty one.
    if (settings.path.empty() || !settings.path.has_filename()) {
        return StorageError{StorageErrorKind::InvalidArgument, "a save file needs a file name"};
    }
    const fs::path path = Resolve(settings);
    auto it = files_.find(path);
    if (it != files_.end() &&
        it->second->UsesSettings(settings.encryption, settings.password, settings.logicalName)) {
        return it->second.get();
    }
    auto file = std::make_unique<SaveFile>(path, settings.encryption, settings.password, options_,
                                           settings.logicalName, keys_);
    SaveFile* raw = file.get();
    // The assignment destroys the old object, whose destructor writes its pending changes. The new
    // one has not read the file yet, so its first load sees them.
    files_[path] = std::move(file);  // an entry under other settings flushes as it goes
    return raw;
}

template <SaveValueType T>
StorageResult<T> SaveFiles::Get(const SaveSettings& settings, std::string_view key, T defaultValue) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    return file.value()->Get<T>(key, std::move(defaultValue));
}

// Lets string literals be used as defaults; a null pointer counts as an empty string.
StorageResult<std::string> SaveFiles::Get(const SaveSettings& settings, std::string_view key,
                                          const char* defaultValue) {
    return Get<std::string>(settings, key, std::string(defaultValue ? defaultValue : ""));
}

template <SaveValueType T>
StorageStatus SaveFiles::Set(const SaveSettings& settings, std::string_view key, const T& value) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    return file.value()->Set<T>(key, value);
}

// A null value stores an empty string; it does not delete the key.
StorageStatus SaveFiles::Set(const SaveSettings& settings, std::string_view key, const char* value) {
    return Set<std::string>(settings, key, std::string(value ? value : ""));
}

StorageResult<bool> SaveFiles::HasKey(const SaveSettings& settings, std::string_view key) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    return file.value()->HasKey(key);
}

StorageStatus SaveFiles::DeleteKey(const SaveSettings& settings, std::string_view key) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    return file.value()->DeleteKey(key);
}

StorageResult<std::vector<std::string>> SaveFiles::Keys(const SaveSettings& settings) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    return file.value()->Keys();
}

// Resolves the path itself instead of calling FileFor(), so a mere question neither creates an
// entry nor replaces one held under other settings.
bool SaveFiles::FileExists(const SaveSettings& settings) const {
    if (settings.path.empty()) return false;
    const fs::path path = Resolve(settings);
    return ::access(path.c_str(), F_OK) == 0 || ::access(BackupPathOf(path).c_str(), F_OK) == 0;
}

// Stricter than Load(), which takes a missing file as an empty document: here that is NotFound. It
// also passes on the error Load() gives when it had to start from the defaults.
StorageStatus SaveFiles::Open(const SaveSettings& settings) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    if (!file.value()->ExistsOnDisk()) {
        return StorageError{StorageErrorKind::NotFound, "no save file " + file.value()->path().string()};
    }
    return file.value()->Load();
}

StorageStatus SaveFiles::DeleteFile(const SaveSettings& settings) {
    StorageResult<SaveFile*> file = FileFor(settings);
    if (!file) return file.error();
    // A copy, because path() refers into the object that erase() destroys.
    const fs::path path = file.value()->path();
    StorageStatus removed = file.value()->Remove();
    // Remove() has cleared dirty_, so destroying the entry does not write the file back. After a
    // failure the entry stays.
    if (removed) files_.erase(path);
    return removed;
}

// Opening the source first means that a source which is missing, or has just fallen back to the
// defaults, is not copied over the target. With the same path and other settings this converts a
// file in place, for instance from plain to encrypted.
StorageStatus SaveFiles::Copy(const SaveSettings& from, const SaveSettings& to) {
    if (StorageStatus opened = Open(from); !opened) return opened;
    StorageResult<SaveFile*> source = FileFor(from);
    if (!source) return source.error();
    StorageResult<nlohmann::json> document = source.value()->Document();
    if (!document) return document.error();
    // Taken before the target is looked up: on the same path the target replaces the source's entry.
    StorageResult<SaveFile*> target = FileFor(to);
    if (!target) return target.error();
    // Written at once even while other changes are deferred, so the result tells whether the copy
    // reached the disk.
    return target.value()->ReplaceDocument(std::move(document).value());
}

StorageStatus SaveFiles::Flush() {
    StorageStatus result;
    for (auto& [path, file] : files_) {
        // One failing file does not keep the others from being written. If the second and third of
        // three fail, the second's error is returned.
        if (StorageStatus flushed = file->Flush(); !flushed && result) result = flushed;
    }
    return result;
}

// As in SaveFile.cpp, the templates are defined here, so this list has to cover the types callers
// use and match the one there.
#define QUELL_SAVE_VALUE_TYPE(T)                                                           \
    template StorageResult<T> SaveFiles::Get<T>(const SaveSettings&, std::string_view, T); \
    template StorageStatus SaveFiles::Set<T>(const SaveSettings&, std::string_view, const T&);
QUELL_SAVE_VALUE_TYPE(bool)
QUELL_SAVE_VALUE_TYPE(int)
QUELL_SAVE_VALUE_TYPE(std::int64_t)
QUELL_SAVE_VALUE_TYPE(float)
QUELL_SAVE_VALUE_TYPE(double)
QUELL_SAVE_VALUE_TYPE(std::string)
QUELL_SAVE_VALUE_TYPE(SaveDateTime)
QUELL_SAVE_VALUE_TYPE(nlohmann::json)
#undef QUELL_SAVE_VALUE_TYPE

}  // namespace engine
