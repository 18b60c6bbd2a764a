#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveFile.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// Small typed settings outside the save files (int, float and text keys), kept as plain JSON in
// "preferences.json" in the data folder. Every change is written at once, atomically; Flush() and the
// destructor retry a write that failed. A damaged file is handled as a save file is: moved aside, the
// backup used, the error logged and kept in loadError().
//
// Main thread only: nothing here is locked.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    explicit Preferences(const std::filesystem::path& dataFolder, SaveFileOptions options = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The default when the key is absent or was stored as another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    StorageStatus Flush();

    // Why the stored preferences could not be read at start, if they could not.
    const std::optional<StorageError>& loadError() const { return loadError_; }
    const std::filesystem::path& path() const { return file_.path(); }

private:
    void Report(std::string_view what, std::string_view key, const StorageStatus& status) const;

    mutable SaveFile file_;
    std::optional<StorageError> loadError_;
};

}  // namespace engine
