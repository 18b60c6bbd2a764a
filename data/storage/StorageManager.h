#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/manager/Manager.h"
#include "core/time/DateTime.h"
#include "data/storage/IExceptionReporter.h"
#include "data/types/AchievementData.h"
#include "data/types/AchievementType.h"
#include "data/types/CSUploadData.h"
#include "data/types/DailyRecord.h"
#include "data/types/DiffHistory.h"
#include "data/types/EPropType.h"
#include "data/types/StoredDateTime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveSettings.h"
#include "engine/storage/SaveValue.h"

namespace engine {
class Application;
}

namespace quell {

// The only door to the save files: typed get and set per file, each written through at once.
// Files are AES-encrypted under the storage password and kept under hidden names; plain files of
// earlier versions are converted once at start-up. Date-times are the game's local ones, saved as
// the instants they name. No storage failure reaches a caller: a read falls back to the caller's
// default and a write is dropped, both logged.
//
// The save library and the stored preferences are attached at start-up (Attach); without that,
// OnInit opens the save library on the application's data folder itself, with the open PlayerPrefs.
// While none is attached (before start-up, after the run) reads give defaults and writes are
// dropped, both logged: nothing is written where a later run would not look.
// Main thread only.
class StorageManager : public Manager<StorageManager> {
public:
    using ItemCounts = std::map<EPropType, int>;
    using AchievementMap = std::map<AchievementType, AchievementData>;

    static constexpr std::string_view ES_EXTENTION = ".dat";
    // The storage password (a build setting): the files' AES password and the key that hides their
    // names. Files written under one value are found and read only under the same value.
    static const std::string_view TEA_KEY;
    static constexpr std::string_view ENCODED_STATE = "isEncodedVersion";

    static constexpr std::string_view FILE_GAME_SETTING = "file_game_setting.es3";
    static constexpr std::string_view FILE_ROUND = "file_round.es3";
    static constexpr std::string_view FILE_USERDATA = "file_userdata.es3";
    static constexpr std::string_view FILE_CHALLENGE = "file_challenge.es3";
    static constexpr std::string_view FILE_SDK = "file_sdk.es3";
    static constexpr std::string_view FILE_DOT = "file_dot.es3";
    static constexpr std::string_view FILE_HISTORY = "file_history.es3";
    static constexpr std::string_view FILE_SHOP = "file_shop.es3";
    // In the order they are converted.
    static const std::vector<std::string_view>& AllFiles();

    StorageManager();
    ~StorageManager() override;

    // Uses `files` for the save files and `preferences` (not owned; may be null) for the conversion
    // flag. Starts over: the flag is read again at the next OnInit and the name cache is emptied.
    void Attach(
        std::unique_ptr<engine::SaveFiles> files, engine::Preferences* preferences,
        std::unique_ptr<IExceptionReporter> reporter = std::make_unique<LogManagerExceptionReporter>());
    engine::SaveFiles* saveFiles() { return files_.get(); }
    // From now until the next Attach, a changed file is written once, at the end of the frame in
    // which it changed, instead of at every set.
    void WriteAtFrameEnd(engine::Application& app);
    // How the files are encoded from the next OnInit on: encrypted (the default), or plain, only to
    // measure what the encryption costs.
    void SetFileEncryption(engine::SaveEncryption encryption) { encryption_ = encryption; }

    void OnInit() override;

    // Conversion of the plain files of earlier versions (run by OnInit until it succeeds once).
    bool CopyAESFile();
    void CheckFileValid(std::string_view name);
    bool SaveAESFile(std::string_view name);

    bool isEncodedVersion() const { return isEncodedVersion_; }
    std::string GetFileName(std::string_view filename, bool forceEncode);
    engine::SaveSettings GetStorageSetting(std::string_view filePath);

    // One guarded library call. T is a save value type (bool, int, std::int64_t, float, double,
    // text, JSON), the game's DateTime, or any type with nlohmann to_json/from_json, stored as its
    // JSON.
    template <class T>
    T Load(std::string_view key, std::string_view filePath, T defaultValue);
    template <class T>
    void Save(std::string_view key, const T& value, std::string_view filePath);
    // Writes defaultValue under the key; the key stays.
    void DeleteStringKey(std::string_view key, std::string_view filePath, std::string_view defaultValue);

    // "file_round.es3"
    void SetRoundStringValue(std::string_view key, std::string_view value);
    std::string GetRoundStringValue(std::string_view key);
    void DeleteRoundStringValue(std::string_view key);

    // "file_userdata.es3"
    void SetUserIntValue(std::string_view key, int value);
    int GetUserIntValue(std::string_view key, int defaultValue);
    void SetUserLongValue(std::string_view key, std::int64_t value);
    std::int64_t GetUserLongValue(std::string_view key, std::int64_t defaultValue);
    void SetUserStringValue(std::string_view key, std::string_view value);
    std::string GetUserStringValue(std::string_view key, std::string_view defaultValue);
    void SetUserBoolValue(std::string_view key, bool value);
    bool GetUserBoolValue(std::string_view key, bool defaultValue);
    void SetUserDateTimeValue(std::string_view key, DateTime value);
    DateTime GetUserDateTimeValue(std::string_view key, DateTime defaultValue);
    void SetItemData(const ItemCounts& items);
    ItemCounts GetItemData();
    void SaveDailyDatasValue(const DailyRecord& record);
    // A new record when none is stored.
    DailyRecord GetDailyDatasValue();
    void SaveAchievementData(const AchievementMap& data);
    // Nothing when none is stored.
    std::optional<AchievementMap> GetAchievementData();

    // "file_challenge.es3"
    void SetChanllengeIntValue(std::string_view key, int value);
    int GetChallengeIntValue(std::string_view key, int defaultValue = 0);
    void SetItemUsedRecord(const ItemCounts& items);
    ItemCounts GetItemUsedRecord();

    // "file_dot.es3"
    void SetDotBoolValue(std::string_view key, bool value);
    bool GetDotBoolValue(std::string_view key, bool defaultValue);
    void SetDotIntValue(std::string_view key, int value);
    int GetDotIntValue(std::string_view key, int defaultValue);
    void SetDotDateTimeValue(std::string_view key, DateTime value);
    DateTime GetDotDateTimeValue(std::string_view key, DateTime defaultValue);
    void SaveDiffHistory(const DiffHistory& history);
    DiffHistory GetDiffHistory();

    // "file_history.es3"
    void SetHistoryIntValue(std::string_view key, int value);
    int GetHistoryIntValue(std::string_view key, int defaultValue);
    void SetHistoryLongValue(std::string_view key, std::int64_t value);
    std::int64_t GetHistoryLongValue(std::string_view key, std::int64_t defaultValue);
    void SetHistoryStringValue(std::string_view key, std::string_view value);
    std::string GetHistoryStringValue(std::string_view key, std::string_view defaultValue);
    void SetHistoryDateTimeValue(std::string_view key, DateTime value);
    DateTime GetHistoryDateTimeValue(std::string_view key, DateTime defaultValue);
    // "history_data": copies of the progress taken before a server copy replaced it.
    void SetHistoryStringValue(const std::vector<CSUploadData>& uploads);
    std::vector<CSUploadData> GetHistoryUploadValue(std::vector<CSUploadData> defaultValue);
    // The server's login reply (its record type belongs to the login service).
    template <class T>
    void SaveUserServerData(const T& data) {
        Save(kServerDataKey, data, FILE_HISTORY);
    }
    template <class T>
    std::optional<T> GetUserServerData() {
        return Load<std::optional<T>>(kServerDataKey, FILE_HISTORY, std::nullopt);
    }
    // The remote no-ads record (its type belongs to the ad service).
    template <class T>
    void SetHistoryRemoteNoAdsDataValue(std::string_view key, const T& value) {
        Save(key, value, FILE_HISTORY);
    }
    template <class T>
    T GetHistoryRemoteNoAdsDataValue(std::string_view key, T defaultValue) {
        return Load(key, FILE_HISTORY, std::move(defaultValue));
    }

    // "file_sdk.es3"
    void SetSDKTime(std::string_view value);
    std::string GetSDKTime();
    void SetSDKIntValue(std::string_view key, int value);
    int GetSDKIntValue(std::string_view key, int defaultValue = 0);
    void DeleteSDKIntValue(std::string_view key);

    // "file_game_setting.es3"
    void SetGameSettingBoolValue(std::string_view key, bool value);
    bool GetGameSettingBoolValue(std::string_view key, bool defaultValue);
    void SetGameSettingIntValue(std::string_view key, int value);
    int GetGameSettingIntValue(std::string_view key, int defaultValue);

    // "file_shop.es3"
    void SetShopIntValue(std::string_view key, int value);
    int GetShopIntValue(std::string_view key, int defaultValue);
    void SetShopDateTime(std::string_view key, DateTime value);
    DateTime GetShopDateTime(std::string_view key, DateTime defaultValue);
    void SetShopTotalPurchaseCount(int count);
    int GetShopTotalPurchaseCount();
    void SetShopTotalPurchasePrice(float price);
    float GetShopTotalPurchasePrice();

private:
    static constexpr std::string_view kServerDataKey = "server_data";

    template <engine::SaveValueType T>
    T LoadStored(std::string_view key, std::string_view filePath, T defaultValue);
    template <engine::SaveValueType T>
    void SaveStored(std::string_view key, const T& value, std::string_view filePath);
    // The JSON under the key, or nothing when it is absent or unreadable (logged).
    std::optional<nlohmann::json> LoadJson(std::string_view key, std::string_view filePath);
    void LogReadFailure(std::string_view key, std::string_view filePath, std::string_view why) const;
    void LogWriteFailure(std::string_view key, std::string_view filePath, std::string_view why) const;
    // Opens the save library on the application's data folder unless one is attached.
    bool AttachToApplication();
    engine::Preferences* ConversionPreferences() const;
    void SetConvertedFilesAside();
    void RemoveLeftoverTemporaries();
    void StopWritingAtFrameEnd();
    void Report(const std::string& message, const engine::StorageError& error);

    std::unique_ptr<engine::SaveFiles> files_;
    engine::Preferences* preferences_ = nullptr;
    bool usePlayerPrefs_ = false;  // not attached: the open PlayerPrefs, whenever they are open
    std::unique_ptr<IExceptionReporter> reporter_;
    engine::SaveSettings storageSetting_;
    engine::SaveSettings defaultSetting_;
    bool isEncodedVersion_ = false;
    std::map<std::string, std::string, std::less<>> fileNamesCache_;
    engine::SaveEncryption encryption_ = engine::SaveEncryption::Aes;
    engine::Application* frameApp_ = nullptr;
    std::uint64_t frameHook_ = 0;
};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
T StorageManager::Load(std::string_view key, std::string_view filePath, T defaultValue) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return FromStoredDateTime(LoadStored(key, filePath, ToStoredDateTime(defaultValue)));
    } else if constexpr (engine::SaveValueType<T>) {
        return LoadStored<T>(key, filePath, std::move(defaultValue));
    } else {
        std::optional<nlohmann::json> stored = LoadJson(key, filePath);
        if (!stored) return defaultValue;
        try {
            if constexpr (detail::IsOptional<T>::value) {
                return stored->template get<typename T::value_type>();
            } else {
                return stored->template get<T>();
            }
        } catch (const std::exception& e) {
            LogReadFailure(key, filePath, e.what());
            return defaultValue;
        }
    }
}

template <class T>
void StorageManager::Save(std::string_view key, const T& value, std::string_view filePath) {
    if constexpr (std::is_same_v<T, DateTime>) {
        SaveStored(key, ToStoredDateTime(value), filePath);
    } else if constexpr (engine::SaveValueType<T>) {
        SaveStored<T>(key, value, filePath);
    } else {
        nlohmann::json json;
        try {
            json = value;
        } catch (const std::exception& e) {
            LogWriteFailure(key, filePath, e.what());
            return;
        }
        SaveStored<nlohmann::json>(key, json, filePath);
    }
}

}  // namespace quell
