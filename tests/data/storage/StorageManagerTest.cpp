/*
 * Runs StorageManager against real files and checks what survives a restart, what falls back to a
 * default, and how plain saves move to encrypted ones. The first group starts on an empty folder,
 * while the conversion group plants files before the first start. The preference isEncodedVersion
 * records that the conversion is done, and most conversion tests turn on when it is set and what
 * happens without it. Log lines and reported messages show which path a start took.
 */
#include <gtest/gtest.h>

#include "core/prefs/PlayerPrefs.h"
#include "data/storage/StorageManager.h"
#include "engine/app/Application.h"
#include "tests/data/storage/StorageFixture.h"

namespace quell {
namespace {

using testing::StorageFixture;

// The same strings HiddenFileNameTest expects for file_userdata.es3 and file_round.es3. They are
// written out so that a change in naming fails here instead of being followed.
constexpr const char* kHiddenUserData = "SI8Mt6jRhQq5hpRfUx4o_z7zO37YAYNf.dat";
constexpr const char* kHiddenRound = "xxTVa3joS2Gu1r2665icSLLEs4Y=.dat";

class StorageManagerTest : public StorageFixture {};

TEST_F(StorageManagerTest, AFreshInstallIsMarkedConvertedAndWritesOnlyEncryptedFiles) {
    // Start-up logs its choice of path at Error level, so this counts the conversion branch and is
    // no sign of failure. With no plain files to copy, the flag is still set.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "旧数据，需要重新拷贝"), 1);
    EXPECT_TRUE(storage().isEncodedVersion());
    EXPECT_EQ(preferences->GetInt("isEncodedVersion"), 1);

    storage().SetUserIntValue("score_current", 120);
    ASSERT_TRUE(Exists(kHiddenUserData));
    EXPECT_FALSE(Exists("file_userdata.es3"));
    // The key's name must not appear in the raw bytes; finding it would mean the file was written
    // as plain JSON.
    EXPECT_EQ(ReadText(kHiddenUserData).find("score_current"), std::string::npos);

    // The flag is now stored, so the second start takes the other branch and skips the conversion.
    Restart();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "已经是新数据了"), 1);
    EXPECT_EQ(storage().GetUserIntValue("score_current", 0), 120);
}

TEST_F(StorageManagerTest, KeysNeverWrittenReadAsTheDefaultOfTheCall) {
    // The defaults true and -1 differ from a type's zero value, so a getter that ignored its
    // argument would be caught.
    EXPECT_TRUE(storage().GetUserBoolValue("has_guide", true));
    EXPECT_EQ(storage().GetDotIntValue("guide_step", -1), -1);
    EXPECT_EQ(storage().GetGameSettingIntValue("dice_skin_id", 1), 1);
    EXPECT_EQ(storage().GetShopIntValue("subscription_prop_type", 1), 1);
    EXPECT_EQ(storage().GetRoundStringValue("round"), "");
    EXPECT_EQ(storage().GetChallengeIntValue("highest_score"), 0);
    EXPECT_EQ(storage().GetSDKIntValue("anything"), 0);
    EXPECT_EQ(storage().GetShopTotalPurchasePrice(), 0.0f);
    EXPECT_TRUE(storage().GetItemData().empty());
    EXPECT_FALSE(storage().GetAchievementData().has_value());
    EXPECT_EQ(storage().GetDiffHistory(), DiffHistory{});
    EXPECT_TRUE(storage().GetHistoryUploadValue({}).empty());

    const DailyRecord fresh = storage().GetDailyDatasValue();
    // Without a stored record the start time is the current time, here the pinned 10:00, rather
    // than an empty date.
    EXPECT_EQ(fresh.lastestStartTime, DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_TRUE(fresh.dailyDatas.empty());
}

TEST_F(StorageManagerTest, AValueStoredAsAnotherTypeReadsAsTheDefault) {
    // Types must match exactly. The stored 0 is not turned into false, the text 12 is not parsed,
    // and an int is not widened to a long; each read gives the default passed in.
    storage().SetUserIntValue("has_guide", 0);
    EXPECT_TRUE(storage().GetUserBoolValue("has_guide", true));
    storage().SetUserStringValue("score_current", "12");
    EXPECT_EQ(storage().GetUserIntValue("score_current", 7), 7);
    storage().SetUserIntValue("time_difference", 5);
    EXPECT_EQ(storage().GetUserLongValue("time_difference", -1), -1);

    // Deleting an SDK key writes empty text over it, which no int read takes for a number.
    storage().SetSDKIntValue("sdk_count", 5);
    storage().DeleteSDKIntValue("sdk_count");
    EXPECT_EQ(storage().GetSDKIntValue("sdk_count"), 0);

    // Stored JSON of the wrong shape is refused as a whole, with a log line, and the default used.
    storage().Save("diff_history", std::string("not a history"), StorageManager::FILE_DOT);
    EXPECT_EQ(storage().GetDiffHistory(), DiffHistory{});
    storage().Save("item_data", nlohmann::json{{"two", 3}}, StorageManager::FILE_USERDATA);
    EXPECT_TRUE(storage().GetItemData().empty());
    storage().Save("daily_challenge", nlohmann::json{{"signings", "3"}}, StorageManager::FILE_USERDATA);
    EXPECT_TRUE(storage().GetDailyDatasValue().signings.empty());
}

// Deleting overwrites the value with empty text instead of removing the entry, so the file still
// lists the key. Code that asks whether a key exists can't tell from that whether it was deleted.
TEST_F(StorageManagerTest, DeletingARoundKeyLeavesItPresentAndEmpty) {
    storage().SetRoundStringValue("round", R"({"roundDatas":[]})");
    storage().DeleteRoundStringValue("round");
    EXPECT_EQ(storage().GetRoundStringValue("round"), "");
    const auto keys = storage().saveFiles()->Keys(storage().GetStorageSetting(StorageManager::FILE_ROUND));
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys.value(), std::vector<std::string>{"round"});
}

// Values are written through the typed setters of several files and compared only after a restart,
// so they must come from disk and not from memory.
TEST_F(StorageManagerTest, RecordsAndValuesOfEveryFileSurviveARestart) {
    const StorageManager::ItemCounts items = {{EPropType::Hammer, 3}, {EPropType::NextDice, 1}};
    const StorageManager::AchievementMap achievements = {{AchievementType::Merge6, {12, 1, 2}},
                                                         {AchievementType::TotalPlayed, {40, 3, 3}}};
    DailyRecord daily;
    daily.signings = {0, 1, 1};
    daily.dailyDatas = {DailyData{3, 2, 800.0f, 120.5f, false, 0}, DailyData{6, 0, 7.0f, 0.0f, true, 7}};
    daily.toDayGameTypes = {GameType::Mini_TimeLimit, GameType::Mini_Collect};
    // The last argument, 250, is a fraction of a second that has to survive saving too.
    daily.lastestSigningTime = DateTime(2024, 3, 4, 23, 59, 59, 250);
    const DiffHistory history{100, 4, 1, 9, 2, 30};
    const std::vector<CSUploadData> uploads = {{12, 1, 2, 3, 4, 5, 6, 7, 2}};

    storage().SetItemData(items);
    storage().SetItemUsedRecord({{EPropType::Undo, 2}});
    storage().SaveAchievementData(achievements);
    storage().SaveDailyDatasValue(daily);
    storage().SaveDiffHistory(history);
    storage().SetHistoryStringValue(uploads);
    // Five billion doesn't fit in 32 bits, so a cut to int anywhere on the way would show.
    storage().SetHistoryLongValue("gm_timestamp_long", 5'000'000'000);
    storage().SetUserDateTimeValue("item_last_rate_time", DateTime(2024, 3, 1, 7, 30, 0, 125));
    storage().SetShopTotalPurchasePrice(1.99f);
    storage().SetGameSettingBoolValue("music_enable", false);

    Restart();
    EXPECT_EQ(storage().GetItemData(), items);
    EXPECT_EQ(storage().GetItemUsedRecord(), (StorageManager::ItemCounts{{EPropType::Undo, 2}}));
    EXPECT_EQ(storage().GetAchievementData(), achievements);
    EXPECT_EQ(storage().GetDailyDatasValue(), daily);
    EXPECT_EQ(storage().GetDiffHistory(), history);
    EXPECT_EQ(storage().GetHistoryUploadValue({}), uploads);
    EXPECT_EQ(storage().GetHistoryLongValue("gm_timestamp_long", 0), 5'000'000'000);
    EXPECT_EQ(storage().GetUserDateTimeValue("item_last_rate_time", DateTime()),
              DateTime(2024, 3, 1, 7, 30, 0, 125));
    EXPECT_EQ(storage().GetShopTotalPurchasePrice(), 1.99f);
    EXPECT_FALSE(storage().GetGameSettingBoolValue("music_enable", true));
    // Six files read back, and the start derived one key for them all.
    EXPECT_EQ(storage().saveFiles()->keys().derivations(), 1);
}

// Dates are saved as instants and read back in the current zone. 08:00 at eight hours ahead is
// midnight UTC, which at five hours behind is 19:00 on the day before. This holds for a single
// value and for a date inside a record.
TEST_F(StorageManagerTest, ASavedDateTimeNamesTheSameInstantInAnotherZone) {
    clock->SetOffset(8 * 3600);
    storage().SetUserDateTimeValue("item_last_rate_time", DateTime(2024, 3, 5, 8, 0, 0));
    DailyRecord daily;
    daily.lastestLoginTime = DateTime(2024, 3, 5, 8, 0, 0);
    storage().SaveDailyDatasValue(daily);

    clock->SetOffset(-5 * 3600);
    Restart();
    EXPECT_EQ(storage().GetUserDateTimeValue("item_last_rate_time", DateTime()),
              DateTime(2024, 3, 4, 19, 0, 0));
    EXPECT_EQ(storage().GetDailyDatasValue().lastestLoginTime, DateTime(2024, 3, 4, 19, 0, 0));
}

class StorageConversionTest : public StorageFixture {
protected:
    // Holds back the first start, so that each test decides what the folder contains when the
    // conversion runs.
    StorageConversionTest() : StorageFixture(false) {}
};

TEST_F(StorageConversionTest, FileNamesStayPlainUntilTheConversion) {
    storage().Attach(std::make_unique<engine::SaveFiles>(folder, testing::FastSaves()), nullptr);
    // With false the name follows the manager's current state; with true it is the hidden one even
    // before the conversion. OnInit() is what switches the first answer, and it does so here
    // without any preferences attached.
    EXPECT_EQ(storage().GetFileName("file_round.es3", false), "file_round.es3");
    EXPECT_EQ(storage().GetFileName("file_round.es3", true), kHiddenRound);

    storage().OnInit();
    EXPECT_EQ(storage().GetFileName("file_round.es3", false), kHiddenRound);
    for (std::string_view name : StorageManager::AllFiles()) {
        const std::string hidden = storage().GetFileName(name, false);
        EXPECT_TRUE(hidden.ends_with(".dat")) << hidden;
        EXPECT_EQ(hidden.find_first_of("/\\"), std::string::npos) << hidden;
    }
}

// A successful conversion copies each value under the hidden name and then renames the plain file,
// so the old data stays on disk but no longer under a name the next start would pick up.
TEST_F(StorageConversionTest, PlainFilesAreConvertedAndThenSetAside) {
    WritePlain<int>("file_userdata.es3", "score_current", 300);
    WritePlain<bool>("file_userdata.es3", "has_guide", false);
    WritePlain<std::string>("file_round.es3", "round", "{}");

    Restart();
    EXPECT_TRUE(storage().isEncodedVersion());
    EXPECT_EQ(storage().GetUserIntValue("score_current", 0), 300);
    EXPECT_FALSE(storage().GetUserBoolValue("has_guide", true));
    EXPECT_EQ(storage().GetRoundStringValue("round"), "{}");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CopySuccess： file_userdata.es3"), 1);
    // The keys are logged in sorted order: score_current was written first but comes second.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "old:has_guide,score_current"), 1);
    EXPECT_TRUE(reported.empty());

    EXPECT_FALSE(Exists("file_userdata.es3"));
    EXPECT_FALSE(Exists("file_round.es3"));
    EXPECT_EQ(NamesStartingWith("file_userdata.es3.converted-").size(), 1u);
}

// The plain file holds 300 and the encrypted one 500. Dropping the flag makes the conversion run
// again, but the plain file was already renamed, so nothing is left to copy over the 500.
TEST_F(StorageConversionTest, ALostFlagDoesNotLetStaleFilesOverwriteNewerProgress) {
    WritePlain<int>("file_userdata.es3", "score_current", 300);
    Restart();
    storage().SetUserIntValue("score_current", 500);

    preferences->DeleteKey("isEncodedVersion");
    Restart();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "旧数据，需要重新拷贝"), 2);
    EXPECT_EQ(storage().GetUserIntValue("score_current", 0), 500);
}

// One damaged file must not block the others. It is reported once, renamed with its bytes intact,
// and its values read as defaults, while the flag is still set and file_dot.es3 converts normally.
TEST_F(StorageConversionTest, AnUnreadablePlainFileIsKeptAsideReportedAndTheRestConverted) {
    const std::string garbage = "{ this is not a save";
    WriteText("file_userdata.es3", garbage);
    WritePlain<int>("file_dot.es3", "guide_step", 4);

    Restart();
    ASSERT_EQ(reported.size(), 1u);
    // Only the start of the message is fixed; the text after the line break may vary.
    EXPECT_EQ(reported[0].rfind("file_userdata.es3 Check Failed\n", 0), 0u) << reported[0];
    EXPECT_TRUE(storage().isEncodedVersion());
    EXPECT_EQ(storage().GetDotIntValue("guide_step", -1), 4);
    EXPECT_EQ(storage().GetUserIntValue("score_current", -1), -1);

    EXPECT_FALSE(Exists("file_userdata.es3"));
    // The trailing dot leaves out the plain name itself and matches just the renamed copy.
    const std::vector<std::string> kept = NamesStartingWith("file_userdata.es3.");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), garbage);
}

// Unlike an unreadable file, a failed copy keeps the flag unset. The run goes on reading and
// writing the plain file, so progress made meanwhile is there for the next start to convert.
TEST_F(StorageConversionTest, AFailedCopyLeavesTheFlagUnsetAndTheRunOnThePlainFiles) {
    WritePlain<std::string>("file_round.es3", "round", "saved");
    // A folder where the encrypted copy should go makes the copy fail.
    std::filesystem::create_directories(folder / kHiddenRound / "blocker");

    Restart();
    EXPECT_FALSE(storage().isEncodedVersion());
    EXPECT_EQ(preferences->GetInt("isEncodedVersion"), 0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rfind("file_round.es3 Copy Failed\n", 0), 0u) << reported[0];
    EXPECT_EQ(storage().GetRoundStringValue("round"), "saved");
    // Goes to the plain file. Once the blocker is gone, the next start must convert this value and
    // not the older one.
    storage().SetRoundStringValue("round", "newer");

    std::filesystem::remove_all(folder / kHiddenRound);
    Restart();
    EXPECT_TRUE(storage().isEncodedVersion());
    EXPECT_EQ(storage().GetRoundStringValue("round"), "newer");
}

// With nothing attached, OnInit() sets itself up from the running Application's data folder and
// the open PlayerPrefs. Both must therefore exist before the call, and app has to stay alive
// through the test.
TEST_F(StorageConversionTest, UnattachedItOpensTheApplicationsDataFolderWithThePlayersPreferences) {
    engine::ApplicationConfig config;
    config.dataDir = folder;
    engine::Application app(config, std::make_unique<engine::ManualFrameClock>());
    PlayerPrefs::Open(folder);
    storage().Attach(nullptr, nullptr);
    // Nothing is attached yet: the write is dropped rather than left in a plain file.
    storage().SetUserIntValue("score_current", 5);
    EXPECT_FALSE(Exists("file_userdata.es3"));
    storage().OnInit();
    EXPECT_TRUE(storage().isEncodedVersion());
    // Asked through PlayerPrefs because the fixture's own pointer is filled only by Restart(),
    // which this test never calls.
    EXPECT_EQ(PlayerPrefs::GetInt("isEncodedVersion"), 1);
    storage().SetRoundStringValue("round", "kept");
    EXPECT_TRUE(Exists(kHiddenRound));
}

}  // namespace
}  // namespace quell
