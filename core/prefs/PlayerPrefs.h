#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace quell {

// The game's stored preferences: small int, float and text settings kept outside the save files.
// One set is open per run, in the data folder; the game's start-up opens it and closes it at quit.
// While none is open, reads give their defaults and writes are dropped with an error line.
// Main thread only.
class PlayerPrefs {
public:
    // Opens the preferences of `dataFolder`, closing any that are open.
    static void Open(const std::filesystem::path& dataFolder);
    // Writes what is pending and closes them.
    static void Close();
    static bool IsOpen();
    // The open preferences (null while none are), for code that takes the engine's type.
    static engine::Preferences* preferences();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Retries a write that failed; every change is written at once otherwise.
    static void Save();

private:
    static engine::Preferences* Writable(std::string_view what, std::string_view key);
};

}  // namespace quell
