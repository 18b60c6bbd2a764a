/*
 * Wraps one unencrypted SaveFile and turns its results into plain values: getters fall back to the
 * caller's default, and setters log a failure instead of returning it. The constructor loads the
 * file and keeps a load error for the caller to query. Flush is the one call that hands a write
 * status back.
 */
#include "engine/storage/Preferences.h"

#include "engine/object/Log.h"

namespace engine {

Preferences::Preferences(const std::filesystem::path& dataFolder, SaveFileOptions options)
    : file_(dataFolder / kFileName, SaveEncryption::None, {}, std::move(options)) {
    if (StorageStatus loaded = file_.Load(); !loaded) {
        loadError_ = loaded.error();
        Log::Error("Preferences {} could not be read: {}", file_.path().string(), loaded.error().Describe());
    }
}

Preferences::~Preferences() {
    // A destructor cannot return the status, so the log is the last place where lost changes show.
    if (StorageStatus flushed = Flush(); !flushed) {
        Log::Error("Preferences {} lost their last changes: {}", file_.path().string(),
                   flushed.error().Describe());
    }
}

// Setters and deletes return nothing, so a caller never learns from them that a change was
// refused.
void Preferences::Report(std::string_view what, std::string_view key, const StorageStatus& status) const {
    // Failed writes are logged by the file itself.
    if (status.ok() || status.error().kind == StorageErrorKind::Io) return;
    Log::Error("Preferences: {} \"{}\" failed: {}", what, key, status.error().Describe());
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return file_.Get<int>(key, defaultValue).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return file_.Get<float>(key, defaultValue).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // One owned copy serves as the default for both calls, since `defaultValue` is only a view.
    std::string fallback(defaultValue);
    return file_.Get<std::string>(key, fallback).value_or(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Report("set", key, file_.Set<int>(key, value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Report("set", key, file_.Set<float>(key, value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Report("set", key, file_.Set<std::string>(key, std::string(value)));
}

bool Preferences::HasKey(std::string_view key) const {
    // A lookup that fails counts as an absent key.
    return file_.HasKey(key).value_or(false);
}

void Preferences::DeleteKey(std::string_view key) {
    Report("delete", key, file_.DeleteKey(key));
}

void Preferences::DeleteAll() {
    // No single key is involved, so the log line shows an empty one.
    Report("delete all", "", file_.DeleteAll());
}

StorageStatus Preferences::Flush() {
    return file_.Flush();
}

}  // namespace engine
