/*
 * Checks a store of typed keys that is kept in a JSON file inside a folder. Most tests write
 * through one Preferences object and read through another on the same folder, so the values must
 * have passed through the file. The rest cover reads with the wrong type and recovery from a
 * damaged file.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using quell::testing::TempFolder;
using testing::FilesStartingWith;

// Turns off synced writes for speed; the tests need the data visible to another instance, not
// proof against power loss.
SaveFileOptions Fast() {
    SaveFileOptions options;
    options.syncWrites = false;
    return options;
}

TEST(Preferences, KeysPersistAcrossInstances) {
    TempFolder folder;
    {
        Preferences prefs(folder.path(), Fast());
        EXPECT_FALSE(prefs.loadError());
        // An absent key reads as 0 unless the caller passes a default, as the next line does with
        // -1.
        EXPECT_EQ(prefs.GetInt("isEncodedVersion"), 0);
        EXPECT_EQ(prefs.GetInt("group", -1), -1);
        prefs.SetInt("isEncodedVersion", 1);
        prefs.SetInt("group", 3);
        prefs.SetInt("type", -1);
        prefs.SetFloat("volume", 0.35f);
        prefs.SetString("name", "玩家");
    }
    Preferences prefs(folder.path(), Fast());
    EXPECT_EQ(prefs.GetInt("isEncodedVersion"), 1);
    EXPECT_EQ(prefs.GetInt("group", -1), 3);
    // The default differs from the stored -1, so a lost key would show up as 5.
    EXPECT_EQ(prefs.GetInt("type", 5), -1);
    // Compared exactly: the float has to survive the trip through text without rounding.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.35f);
    EXPECT_EQ(prefs.GetString("name"), "玩家");
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
}

TEST(Preferences, EveryChangeIsOnDiskBeforeTheInstanceGoes) {
    TempFolder folder;
    Preferences writer(folder.path(), Fast());
    writer.SetInt("group", 2);
    // The writer is still alive here, so saving cannot be left to its destructor.
    EXPECT_EQ(Preferences(folder.path(), Fast()).GetInt("group"), 2);
}

TEST(Preferences, AKeyOfAnotherTypeReadsAsTheDefault) {
    TempFolder folder;
    Preferences prefs(folder.path(), Fast());
    prefs.SetInt("i", 4);
    prefs.SetFloat("f", 1.0f);
    prefs.SetString("s", "4");
    // No conversion takes place: the integer 4 does not read as 4.0, nor does the string "4" read
    // as a number below.
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_TRUE(prefs.HasKey("s"));
}

TEST(Preferences, DeletedKeysStayDeleted) {
    TempFolder folder;
    {
        Preferences prefs(folder.path(), Fast());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    {
        Preferences prefs(folder.path(), Fast());
        // Checked again in a new instance, since a deletion held only in memory would bring the
        // key back.
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        prefs.DeleteAll();
    }
    Preferences prefs(folder.path(), Fast());
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST(Preferences, ADamagedFileIsReportedAndKeptAside) {
    TempFolder folder;
    { Preferences(folder.path(), Fast()).SetInt("isEncodedVersion", 1); }
    // Replaces the good file with JSON that is cut off inside its first key.
    testing::WriteBytes(folder / "preferences.json", {'{', '"', 'i'});
    // Must exist before the next instance is built, because loading happens, and logs, in the
    // constructor.
    quell::testing::CapturedLog log;
    Preferences prefs(folder.path(), Fast());
    ASSERT_TRUE(prefs.loadError());
    EXPECT_EQ(prefs.loadError()->kind, StorageErrorKind::Damaged);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_EQ(FilesStartingWith(folder.path(), "preferences.json.corrupt-").size(), 1u);
    prefs.SetInt("isEncodedVersion", 1);
    // After the damaged file is set aside, new values can be saved and loaded again.
    EXPECT_EQ(Preferences(folder.path(), Fast()).GetInt("isEncodedVersion"), 1);
}

}  // namespace
}  // namespace engine
