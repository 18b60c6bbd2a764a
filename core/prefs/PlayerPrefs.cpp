/*
 * Guards one engine::Preferences object, store_, that the static calls share. Reads test store_
 * directly and fall back to the caller's default, while sets and deletes go through Writable,
 * which logs the loss and hands back null. Open and Close destroy the current object, so a pointer
 * taken from preferences() must not be kept across either call.
 */
#include "core/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/object/Log.h"
#include "engine/storage/Preferences.h"

namespace quell {

namespace {

// The one set of the run.
std::unique_ptr<engine::Preferences> store_;

}  // namespace

bool PlayerPrefs::IsOpen() {
    return store_ != nullptr;
}

engine::Preferences* PlayerPrefs::preferences() {
    return store_.get();
}

void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    // The old set has to go first: make_unique builds the new object before the assignment would
    // destroy the old one, so with the same folder it could read the files before pending changes
    // were written.
    Close();
    store_ = std::make_unique<engine::Preferences>(dataFolder);
}

void PlayerPrefs::Close() {
    // The engine's preferences write what is pending, and log a loss, as they go.
    store_.reset();
}

// Callers test the result for null, so the error line here is all that a dropped change leaves
// behind.
engine::Preferences* PlayerPrefs::Writable(std::string_view what, std::string_view key) {
    if (!store_)
        engine::Log::Error("PlayerPrefs: no stored preferences are open; {} \"{}\" is dropped", what, key);
    return store_.get();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return store_ ? store_->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return store_ ? store_->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store_ ? store_->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* store = Writable("set", key)) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* store = Writable("set", key)) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Writable("set", key)) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return store_ && store_->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* store = Writable("delete", key)) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (auto* store = Writable("delete all", "")) store->DeleteAll();
}

void PlayerPrefs::Save() {
    // Unlike the setters, this stays silent while no set is open, since there is nothing to write.
    if (!store_) return;
    if (engine::StorageStatus flushed = store_->Flush(); !flushed)
        engine::Log::Error("PlayerPrefs: {} could not be written: {}", store_->path().string(),
                           flushed.error().Describe());
}

}  // namespace quell
