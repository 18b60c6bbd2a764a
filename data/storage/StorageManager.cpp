/*
 * Reads and writes the game's saved values by key, and at start-up moves plain save files over to
 * encrypted ones. The typed getters and setters narrow down to LoadStored and SaveStored, which
 * pick the file's settings through GetStorageSetting, call the save library and turn failures into
 * a default or a dropped write. isEncodedVersion_ decides whether those calls go to the plain file
 * or the hidden encrypted one, so OnInit has to settle it before values are used. OnInit clears
 * half-written copies, reads the stored flag and runs the conversion if the flag is not 1.
 */
#include "data/storage/StorageManager.h"

#include <stdexcept>

#include "core/errors/ExceptionText.h"
#include "core/errors/GameException.h"
#include "core/log/LogManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "data/storage/HiddenFileName.h"
#include "data/storage/SetAside.h"
#include "data/types/JsonFields.h"
#include "data/types/StoredDateTime.h"
#include "engine/app/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveWriteQueue.h"

namespace quell {

using LoomFramework::LogManager;

const std::string_view StorageManager::TEA_KEY = QUELL_STORAGE_PASSWORD;

namespace {

// These keys are part of the stored data: after a rename, the old value is no longer found and its
// getter returns the default. A key's name does not tell its file: kDailyChallengeKey is kept in
// FILE_USERDATA, kItemUsedRecordKey in FILE_CHALLENGE.
constexpr std::string_view kItemDataKey = "item_data";
constexpr std::string_view kDailyChallengeKey = "daily_challenge";
constexpr std::string_view kAchievementDataKey = "achievement_data";
constexpr std::string_view kItemUsedRecordKey = "item_used_record";
constexpr std::string_view kDiffHistoryKey = "diff_history";
constexpr std::string_view kHistoryDataKey = "history_data";
constexpr std::string_view kSdkTimeKey = "sdk_time";
constexpr std::string_view kTotalPurchaseKey = "total_purchase";
constexpr std::string_view kTotalPriceKey = "total_price";

// Puts the separator between parts and not at the ends: {"a", "b"} with "," gives "a,b", and an
// empty list gives "". Used for the key lists in the conversion log.
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

// The conversion, the clean-up of temporaries and the setting aside of plain files walk this list.
// A new FILE_ constant has to be added here too, or these steps pass it by.
const std::vector<std::string_view>& StorageManager::AllFiles() {
    static const std::vector<std::string_view> files = {FILE_GAME_SETTING, FILE_ROUND, FILE_USERDATA,
                                                        FILE_CHALLENGE,    FILE_SDK,   FILE_DOT,
                                                        FILE_HISTORY,      FILE_SHOP};
    return files;
}

// Gives usable encrypted settings before OnInit has run. OnInit builds them again, because
// SetFileEncryption may have changed the encryption by then.
StorageManager::StorageManager() {
    storageSetting_.encryption = engine::SaveEncryption::Aes;
    storageSetting_.password = std::string(TEA_KEY);
}

// The stop runs in the destructor body, while files_ still exists; members are destroyed after it.
StorageManager::~StorageManager() {
    StopWritingAtFrameEnd();
}

// Stopping first removes the hook of an earlier call, so calling this twice leaves one hook. The
// hook captures nothing from this object and works on the static write queue, so deferral applies
// to the queue as a whole and not to this manager alone.
void StorageManager::WriteAtFrameEnd(engine::Application& app) {
    StopWritingAtFrameEnd();
    frameApp_ = &app;
    frameHook_ = app.AddHook(engine::FramePhase::EndOfFrame, "save files",
                             [] { (void)engine::SaveWriteQueue::FlushPending(); });
    engine::SaveWriteQueue::SetDeferring(true);
}

void StorageManager::StopWritingAtFrameEnd() {
    if (!frameApp_) return;
    // Whatever the last frame changed is written now.
    engine::SaveWriteQueue::SetDeferring(false);
    // The stored pointer is compared before it is used, because the application may already be
    // gone when this runs, for example from the destructor. In that case there is no hook left to
    // remove.
    if (frameApp_ == engine::Application::Current()) frameApp_->RemoveHook(frameHook_);
    frameApp_ = nullptr;
    frameHook_ = 0;
}

// Pending writes belong to the old files, so they are finished before files_ is replaced. Passing
// a null reporter selects the LogManager one, so reporter_ is set whenever files_ is; the
// reporting code relies on that and does not check it.
void StorageManager::Attach(std::unique_ptr<engine::SaveFiles> files, engine::Preferences* preferences,
                            std::unique_ptr<IExceptionReporter> reporter) {
    StopWritingAtFrameEnd();
    files_ = std::move(files);
    preferences_ = preferences;
    // Attached preferences are taken as given, even when null: with null, ConversionPreferences
    // returns null and OnInit reads the flag as 0, without turning to PlayerPrefs.
    usePlayerPrefs_ = false;
    reporter_ = reporter ? std::move(reporter) : std::make_unique<LogManagerExceptionReporter>();
    isEncodedVersion_ = false;
    fileNamesCache_.clear();
}

// Files that are already attached win, and nothing else is touched. Otherwise the parts that are
// missing are filled in: preferences given to Attach along with null files are kept, and
// PlayerPrefs are used if there were none.
bool StorageManager::AttachToApplication() {
    if (files_) return true;
    engine::Application* app = engine::Application::Current();
    if (!app) return false;
    files_ = std::make_unique<engine::SaveFiles>(app->persistentDataPath());
    usePlayerPrefs_ = !preferences_;
    if (!reporter_) reporter_ = std::make_unique<LogManagerExceptionReporter>();
    return true;
}

// PlayerPrefs are asked for at each call and the pointer is not kept, so preferences opened after
// AttachToApplication are still picked up.
engine::Preferences* StorageManager::ConversionPreferences() const {
    // Without stored preferences the conversion flag is not kept, so the conversion runs at each
    // start; it finds no plain files after the first and leaves the encrypted ones alone.
    return usePlayerPrefs_ ? PlayerPrefs::preferences() : preferences_;
}

void StorageManager::OnInit() {
    Manager::OnInit();
    // A missing data folder does not stop the start-up. With files_ null the later steps return
    // early, CopyAESFile gives false, and reads and writes take their logged fallback.
    if (!AttachToApplication()) LogManager::LogError("StorageManager: no data folder; nothing will be saved");
    defaultSetting_ = engine::SaveSettings{};
    storageSetting_ = engine::SaveSettings{};
    storageSetting_.encryption = encryption_;
    storageSetting_.password = std::string(TEA_KEY);

    // Has to come before the conversion, so that what it removes was left by an earlier run and is
    // not a copy being made in this one.
    RemoveLeftoverTemporaries();
    engine::Preferences* preferences = ConversionPreferences();
    // Missing preferences and a missing flag both give 0, and any value other than 1 also leads to
    // the conversion.
    const int state = preferences ? preferences->GetInt(ENCODED_STATE, 0) : 0;
    isEncodedVersion_ = state == 1;
    if (isEncodedVersion_) {
        LogManager::LogError("已经是新数据了");
    } else {
        LogManager::LogError("旧数据，需要重新拷贝");
        (void)CopyAESFile();
    }
}

// Checks the whole list before copying anything, so an unreadable file is moved out of the way
// first and does not block the others. The first failed copy ends the run with isEncodedVersion_
// unchanged: the game goes on with the plain files, and the next OnInit starts again from the
// first name, including files that were already copied.
bool StorageManager::CopyAESFile() {
    if (!files_) return false;
    for (std::string_view name : AllFiles()) CheckFileValid(name);
    for (std::string_view name : AllFiles()) {
        if (!SaveAESFile(name)) return false;
    }
    // Set in memory before the flag is stored. If the flush fails, this run still uses the
    // encrypted files, and the failure is logged without changing the result.
    isEncodedVersion_ = true;
    if (engine::Preferences* preferences = ConversionPreferences()) {
        preferences->SetInt(ENCODED_STATE, 1);
        if (engine::StorageStatus flushed = preferences->Flush(); !flushed) {
            LogManager::LogError("StorageManager: the conversion flag was not stored: ",
                                 flushed.error().Describe());
        }
    }
    SetConvertedFilesAside();
    return true;
}

// Calls files_ without a check, so it may run only with files attached; CopyAESFile makes sure of
// that at its start.
void StorageManager::SetConvertedFilesAside() {
    // Once converted, a plain file is stale: were the conversion flag lost, it would overwrite the
    // newer encrypted progress at the next start. It is kept under another name instead.
    for (std::string_view name : AllFiles()) {
        engine::SaveSettings plain = defaultSetting_;
        plain.path = std::string(name);
        const std::filesystem::path path = files_->Resolve(plain);
        // The backup is renamed along with the file, since it holds the same kind of old plain
        // data. A name that is not on disk gives nothing and is skipped.
        for (const std::filesystem::path& file : {path, engine::BackupPathOf(path)}) {
            if (auto aside = SetFileAside(file, "converted")) {
                LogManager::Log(file.filename().string(), " is kept as ", aside->filename().string());
            }
        }
    }
}

void StorageManager::RemoveLeftoverTemporaries() {
    if (!files_) return;
    // Only this writer's own half-written copies, of the files under both their names.
    for (std::string_view name : AllFiles()) {
        // GetFileName is forced to give the hidden name here, because isEncodedVersion_ has not
        // been read yet at this point of OnInit.
        for (const std::string& onDisk : {std::string(name), GetFileName(name, true)}) {
            const std::filesystem::path path = files_->Resolve(engine::SaveSettings{onDisk, {}, {}});
            if (engine::RemoveTemporariesOf(path)) {
                LogManager::Log("Removed a half-written copy of ", path.filename().string());
            }
        }
    }
}

// Tries to open one plain file before it is copied. A file that does not exist or opens well is
// left alone; one that fails is logged, reported and renamed together with its backup. There is no
// result: after the rename, SaveAESFile finds no plain file and counts that name as done, so the
// conversion can go on.
void StorageManager::CheckFileValid(std::string_view name) {
    if (!files_) return;
    engine::SaveSettings plain = defaultSetting_;
    plain.path = std::string(name);
    try {
        if (!files_->FileExists(plain)) return;
        const engine::StorageStatus opened = files_->Open(plain);
        if (opened) return;
        LogManager::LogError(name, " Check Failed. ", opened.error().Describe());
        Report(std::string(name) + " Check Failed", opened.error());
        // The library sets damaged copies aside itself; whatever it left (a file of another
        // encoding, one it could not read) is set aside here, so the file starts empty and the
        // player's old data is still on disk.
        const std::filesystem::path path = files_->Resolve(plain);
        for (const std::filesystem::path& file : {path, engine::BackupPathOf(path)}) {
            if (auto aside = SetFileAside(file, "unreadable")) {
                LogManager::LogError(file.filename().string(), " is kept as ", aside->filename().string());
            }
        }
    } catch (const std::exception& e) {
        LogManager::LogError(name, " Check Failed. ", FullExceptionText(e));
        reporter_->Report(GameException(std::string(name) + " Check Failed", e));
    }
}

// Copies one plain file into its encrypted form and leaves the plain one in place. True means that
// nothing is left to do for this name, which includes a plain file that does not exist, as on a
// new install. False makes CopyAESFile stop.
bool StorageManager::SaveAESFile(std::string_view name) {
    if (!files_) return false;
    engine::SaveSettings plain = defaultSetting_;
    plain.path = std::string(name);
    engine::SaveSettings encrypted = storageSetting_;
    try {
        if (!files_->FileExists(plain)) return true;
        // The hidden name must be forced, because isEncodedVersion_ is still false while the
        // conversion runs; without it the path would be the plain file's own name.
        encrypted.path = GetFileName(name, true);
        // Must match what GetStorageSetting sets for the same file, since the encryption key
        // follows this name. With another value here, later reads could not open the copy.
        encrypted.logicalName = std::string(name);
        if (const engine::StorageStatus copied = files_->Copy(plain, encrypted); !copied) {
            LogManager::LogError(name, " Copy Failed. ", copied.error().Describe());
            Report(std::string(name) + " Copy Failed", copied.error());
            return false;
        }
        // The two key lists serve to compare the files in the log. A list that comes back as an
        // error is logged as its description, and the copy still counts as done.
        const auto newKeys = files_->Keys(encrypted);
        const auto oldKeys = files_->Keys(plain);
        LogManager::LogError("new:", newKeys ? Join(newKeys.value(), ",") : newKeys.error().Describe());
        LogManager::LogError("old:", oldKeys ? Join(oldKeys.value(), ",") : oldKeys.error().Describe());
        LogManager::LogError("CopySuccess： ", name);
        return true;
    } catch (const std::exception& e) {
        LogManager::LogError(name, " Copy Failed. ", FullExceptionText(e));
        reporter_->Report(GameException(std::string(name) + " Copy Failed", e));
        return false;
    }
}

// A StorageError is wrapped in a runtime_error, and that in a GameException, because the reporter
// takes a std::exception. It needs reporter_ to be set, which holds wherever files_ is.
void StorageManager::Report(const std::string& message, const engine::StorageError& error) {
    reporter_->Report(GameException(message, std::runtime_error(error.Describe())));
}

// Gives the name on disk for a logical file name. Before the conversion, "file_dot.es3" comes back
// unchanged unless forceEncode is set; afterwards it is the hidden name either way. Hidden names
// depend on the file name and two constants, so a cached one stays right when isEncodedVersion_
// changes.
std::string StorageManager::GetFileName(std::string_view filename, bool forceEncode) {
    if (!forceEncode && !isEncodedVersion_) return std::string(filename);
    if (auto it = fileNamesCache_.find(filename); it != fileNamesCache_.end()) return it->second;
    std::string hidden = HiddenFileName(filename, TEA_KEY, ES_EXTENTION);
    fileNamesCache_.emplace(std::string(filename), hidden);
    return hidden;
}

// Builds the settings anew for each call from the current isEncodedVersion_, so once the
// conversion succeeds the next read or write goes to the encrypted file. The shared settings are
// copied, never changed, so one file's path cannot slip into another's call.
engine::SaveSettings StorageManager::GetStorageSetting(std::string_view filePath) {
    if (isEncodedVersion_) {
        engine::SaveSettings settings = storageSetting_;
        settings.path = GetFileName(filePath, false);
        // The key follows the logical name, never the hidden one on disk.
        settings.logicalName = std::string(filePath);
        return settings;
    }
    engine::SaveSettings settings = defaultSetting_;
    settings.path = std::string(filePath);
    return settings;
}

void StorageManager::LogReadFailure(std::string_view key, std::string_view filePath,
                                    std::string_view why) const {
    LogManager::LogError("Load ", key, " from ", filePath, " failed: ", why);
}

void StorageManager::LogWriteFailure(std::string_view key, std::string_view filePath,
                                     std::string_view why) const {
    LogManager::LogError("Save ", key, " to ", filePath, " failed: ", why);
}

// Ends in defaultValue on three paths: no files attached, an error result, and an exception. The
// default is also handed to the library, which covers a key that is not there; that case is not
// logged here.
template <engine::SaveValueType T>
T StorageManager::LoadStored(std::string_view key, std::string_view filePath, T defaultValue) {
    if (!files_) {
        LogReadFailure(key, filePath, "no save files are attached");
        return defaultValue;
    }
    try {
        // The default is passed without a move, because the last line may still have to return it.
        engine::StorageResult<T> read = files_->Get<T>(GetStorageSetting(filePath), key, defaultValue);
        if (read) return std::move(read).value();
        LogReadFailure(key, filePath, read.error().Describe());
    } catch (const std::exception& e) {
        LogReadFailure(key, filePath, FullExceptionText(e));
    }
    return defaultValue;
}

// Returns nothing, so a caller cannot tell a dropped write from a stored one; the log is the one
// trace. Exceptions stop here as well, which lets the setters be called without a guard.
template <engine::SaveValueType T>
void StorageManager::SaveStored(std::string_view key, const T& value, std::string_view filePath) {
    if (!files_) {
        LogWriteFailure(key, filePath, "no save files are attached");
        return;
    }
    try {
        const engine::StorageStatus written = files_->Set<T>(GetStorageSetting(filePath), key, value);
        // A disk that refuses is reported by the save file itself, once per run.
        if (!written && written.error().kind != engine::StorageErrorKind::Io) {
            LogWriteFailure(key, filePath, written.error().Describe());
        }
    } catch (const std::exception& e) {
        LogWriteFailure(key, filePath, FullExceptionText(e));
    }
}

std::optional<nlohmann::json> StorageManager::LoadJson(std::string_view key, std::string_view filePath) {
    // JSON null stands for "not there", as no default is known at this level. A null that was
    // really stored therefore also reads as nothing, and the caller gets its own default.
    nlohmann::json stored = LoadStored<nlohmann::json>(key, filePath, nlohmann::json());
    if (stored.is_null()) return std::nullopt;
    return stored;
}

// The key still exists afterwards, so a later string read gives the value written here and not the
// default passed to that read.
void StorageManager::DeleteStringKey(std::string_view key, std::string_view filePath,
                                     std::string_view defaultValue) {
    SaveStored<std::string>(key, std::string(defaultValue), filePath);
}

// Load and Save are templates in the header and call these two from other source files, while
// their bodies are here. Each save value type therefore needs an instantiation below; a type
// without one compiles but fails to link when it is used from elsewhere.
#define QUELL_STORAGE_TYPE(T)                                                        \
    template T StorageManager::LoadStored<T>(std::string_view, std::string_view, T); \
    template void StorageManager::SaveStored<T>(std::string_view, const T&, std::string_view);
QUELL_STORAGE_TYPE(bool)
QUELL_STORAGE_TYPE(int)
QUELL_STORAGE_TYPE(std::int64_t)
QUELL_STORAGE_TYPE(float)
QUELL_STORAGE_TYPE(double)
QUELL_STORAGE_TYPE(std::string)
QUELL_STORAGE_TYPE(engine::SaveDateTime)
QUELL_STORAGE_TYPE(nlohmann::json)
#undef QUELL_STORAGE_TYPE

// --- "file_round.es3"

void StorageManager::SetRoundStringValue(std::string_view key, std::string_view value) {
    SaveStored<std::string>(key, std::string(value), FILE_ROUND);
}
std::string StorageManager::GetRoundStringValue(std::string_view key) {
    return LoadStored<std::string>(key, FILE_ROUND, std::string());
}
// Writes the same empty string that GetRoundStringValue uses as its default, so a deleted key and
// one that was never set read alike.
void StorageManager::DeleteRoundStringValue(std::string_view key) {
    DeleteStringKey(key, FILE_ROUND, "");
}

// --- "file_userdata.es3"

void StorageManager::SetUserIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_USERDATA);
}
int StorageManager::GetUserIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_USERDATA, defaultValue);
}
void StorageManager::SetUserLongValue(std::string_view key, std::int64_t value) {
    SaveStored(key, value, FILE_USERDATA);
}
std::int64_t StorageManager::GetUserLongValue(std::string_view key, std::int64_t defaultValue) {
    return LoadStored(key, FILE_USERDATA, defaultValue);
}
void StorageManager::SetUserStringValue(std::string_view key, std::string_view value) {
    SaveStored<std::string>(key, std::string(value), FILE_USERDATA);
}
std::string StorageManager::GetUserStringValue(std::string_view key, std::string_view defaultValue) {
    return LoadStored<std::string>(key, FILE_USERDATA, std::string(defaultValue));
}
void StorageManager::SetUserBoolValue(std::string_view key, bool value) {
    SaveStored(key, value, FILE_USERDATA);
}
bool StorageManager::GetUserBoolValue(std::string_view key, bool defaultValue) {
    return LoadStored(key, FILE_USERDATA, defaultValue);
}
// The stored form, not DateTime itself, is what goes into the file, so the getter has to convert
// back with the matching function.
void StorageManager::SetUserDateTimeValue(std::string_view key, DateTime value) {
    SaveStored(key, ToStoredDateTime(value), FILE_USERDATA);
}
// The default is converted to the stored form and back even when nothing is saved, because
// LoadStored works in the stored type.
DateTime StorageManager::GetUserDateTimeValue(std::string_view key, DateTime defaultValue) {
    return FromStoredDateTime(LoadStored(key, FILE_USERDATA, ToStoredDateTime(defaultValue)));
}

void StorageManager::SetItemData(const ItemCounts& items) {
    SaveStored(kItemDataKey, NumberKeyedMapToJson(items), FILE_USERDATA);
}
// LoadJson deals with failures of the file, but JSON that was read well may still not fit the map,
// and that throws here. One bad entry then costs the whole map: the result is empty, not partly
// filled.
StorageManager::ItemCounts StorageManager::GetItemData() {
    const std::optional<nlohmann::json> stored = LoadJson(kItemDataKey, FILE_USERDATA);
    if (!stored) return {};
    try {
        return NumberKeyedMapFromJson<EPropType, int>(*stored);
    } catch (const std::exception& e) {
        LogReadFailure(kItemDataKey, FILE_USERDATA, e.what());
        return {};
    }
}

void StorageManager::SaveDailyDatasValue(const DailyRecord& record) {
    Save(kDailyChallengeKey, record, FILE_USERDATA);
}
DailyRecord StorageManager::GetDailyDatasValue() {
    return Load(kDailyChallengeKey, FILE_USERDATA, DailyRecord{});
}

void StorageManager::SaveAchievementData(const AchievementMap& data) {
    SaveStored(kAchievementDataKey, NumberKeyedMapToJson(data), FILE_USERDATA);
}
// Stored data that cannot be converted also gives nothing, after a log line. An empty map that was
// stored is a different result from nothing, which is why this returns an optional while
// GetItemData does not.
std::optional<StorageManager::AchievementMap> StorageManager::GetAchievementData() {
    const std::optional<nlohmann::json> stored = LoadJson(kAchievementDataKey, FILE_USERDATA);
    if (!stored) return std::nullopt;
    try {
        return NumberKeyedMapFromJson<AchievementType, AchievementData>(*stored);
    } catch (const std::exception& e) {
        LogReadFailure(kAchievementDataKey, FILE_USERDATA, e.what());
        return std::nullopt;
    }
}

// --- "file_challenge.es3"

void StorageManager::SetChanllengeIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_CHALLENGE);
}
int StorageManager::GetChallengeIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_CHALLENGE, defaultValue);
}
void StorageManager::SetItemUsedRecord(const ItemCounts& items) {
    SaveStored(kItemUsedRecordKey, NumberKeyedMapToJson(items), FILE_CHALLENGE);
}
// An empty map can mean that nothing was stored, that the map was saved empty, or that the JSON
// did not fit; just the last of these is logged here.
StorageManager::ItemCounts StorageManager::GetItemUsedRecord() {
    const std::optional<nlohmann::json> stored = LoadJson(kItemUsedRecordKey, FILE_CHALLENGE);
    if (!stored) return {};
    try {
        return NumberKeyedMapFromJson<EPropType, int>(*stored);
    } catch (const std::exception& e) {
        LogReadFailure(kItemUsedRecordKey, FILE_CHALLENGE, e.what());
        return {};
    }
}

// --- "file_dot.es3"

void StorageManager::SetDotBoolValue(std::string_view key, bool value) {
    SaveStored(key, value, FILE_DOT);
}
bool StorageManager::GetDotBoolValue(std::string_view key, bool defaultValue) {
    return LoadStored(key, FILE_DOT, defaultValue);
}
void StorageManager::SetDotIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_DOT);
}
int StorageManager::GetDotIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_DOT, defaultValue);
}
void StorageManager::SetDotDateTimeValue(std::string_view key, DateTime value) {
    SaveStored(key, ToStoredDateTime(value), FILE_DOT);
}
DateTime StorageManager::GetDotDateTimeValue(std::string_view key, DateTime defaultValue) {
    return FromStoredDateTime(LoadStored(key, FILE_DOT, ToStoredDateTime(defaultValue)));
}
void StorageManager::SaveDiffHistory(const DiffHistory& history) {
    Save(kDiffHistoryKey, history, FILE_DOT);
}
// Reads through the header's Load, so no try block is needed here: a record that does not convert
// is logged there and the empty DiffHistory comes back.
DiffHistory StorageManager::GetDiffHistory() {
    return Load(kDiffHistoryKey, FILE_DOT, DiffHistory{});
}

// --- "file_history.es3"

void StorageManager::SetHistoryIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_HISTORY);
}
int StorageManager::GetHistoryIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_HISTORY, defaultValue);
}
void StorageManager::SetHistoryLongValue(std::string_view key, std::int64_t value) {
    SaveStored(key, value, FILE_HISTORY);
}
std::int64_t StorageManager::GetHistoryLongValue(std::string_view key, std::int64_t defaultValue) {
    return LoadStored(key, FILE_HISTORY, defaultValue);
}
void StorageManager::SetHistoryStringValue(std::string_view key, std::string_view value) {
    SaveStored<std::string>(key, std::string(value), FILE_HISTORY);
}
std::string StorageManager::GetHistoryStringValue(std::string_view key, std::string_view defaultValue) {
    return LoadStored<std::string>(key, FILE_HISTORY, std::string(defaultValue));
}
void StorageManager::SetHistoryDateTimeValue(std::string_view key, DateTime value) {
    SaveStored(key, ToStoredDateTime(value), FILE_HISTORY);
}
DateTime StorageManager::GetHistoryDateTimeValue(std::string_view key, DateTime defaultValue) {
    return FromStoredDateTime(LoadStored(key, FILE_HISTORY, ToStoredDateTime(defaultValue)));
}
// Shares its name with the text setter but takes no key: the list goes under "history_data" and
// replaces the one stored before. To add an entry, a caller reads the list with
// GetHistoryUploadValue, extends it and saves it whole. Text saved under that same key would
// overwrite it.
void StorageManager::SetHistoryStringValue(const std::vector<CSUploadData>& uploads) {
    Save(kHistoryDataKey, uploads, FILE_HISTORY);
}
std::vector<CSUploadData> StorageManager::GetHistoryUploadValue(std::vector<CSUploadData> defaultValue) {
    return Load(kHistoryDataKey, FILE_HISTORY, std::move(defaultValue));
}

// --- "file_sdk.es3"

void StorageManager::SetSDKTime(std::string_view value) {
    SaveStored<std::string>(kSdkTimeKey, std::string(value), FILE_SDK);
}
std::string StorageManager::GetSDKTime() {
    return LoadStored<std::string>(kSdkTimeKey, FILE_SDK, std::string());
}
void StorageManager::SetSDKIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_SDK);
}
int StorageManager::GetSDKIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_SDK, defaultValue);
}
void StorageManager::DeleteSDKIntValue(std::string_view key) {
    DeleteStringKey(key, FILE_SDK, "");
}

// --- "file_game_setting.es3"

void StorageManager::SetGameSettingBoolValue(std::string_view key, bool value) {
    SaveStored(key, value, FILE_GAME_SETTING);
}
bool StorageManager::GetGameSettingBoolValue(std::string_view key, bool defaultValue) {
    return LoadStored(key, FILE_GAME_SETTING, defaultValue);
}
void StorageManager::SetGameSettingIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_GAME_SETTING);
}
int StorageManager::GetGameSettingIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_GAME_SETTING, defaultValue);
}

// --- "file_shop.es3"

void StorageManager::SetShopIntValue(std::string_view key, int value) {
    SaveStored(key, value, FILE_SHOP);
}
int StorageManager::GetShopIntValue(std::string_view key, int defaultValue) {
    return LoadStored(key, FILE_SHOP, defaultValue);
}
void StorageManager::SetShopDateTime(std::string_view key, DateTime value) {
    SaveStored(key, ToStoredDateTime(value), FILE_SHOP);
}
DateTime StorageManager::GetShopDateTime(std::string_view key, DateTime defaultValue) {
    return FromStoredDateTime(LoadStored(key, FILE_SHOP, ToStoredDateTime(defaultValue)));
}
void StorageManager::SetShopTotalPurchaseCount(int count) {
    SaveStored(kTotalPurchaseKey, count, FILE_SHOP);
}
// The literal 0 also sets the type that is read: int, the type SetShopTotalPurchaseCount stores.
// Changing the literal's type changes the load.
int StorageManager::GetShopTotalPurchaseCount() {
    return LoadStored(kTotalPurchaseKey, FILE_SHOP, 0);
}
void StorageManager::SetShopTotalPurchasePrice(float price) {
    SaveStored(kTotalPriceKey, price, FILE_SHOP);
}
// The f suffix matters for the same reason: 0.0 would ask for a double, while the setter stores a
// float.
float StorageManager::GetShopTotalPurchasePrice() {
    return LoadStored(kTotalPriceKey, FILE_SHOP, 0.0f);
}

}  // namespace quell
