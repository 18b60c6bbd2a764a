/*
 * Stores preferences in a temporary folder and checks that they survive a close and reopen, and
 * how reads and writes behave while nothing is open. PlayerPrefs is static, so each test has to
 * leave it closed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/prefs/PlayerPrefs.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the preferences are closed while their folder
    // still exists.
    ~PlayerPrefsTest() override { PlayerPrefs::Close(); }
    testing::TempFolder temp;
    // Initialised from `temp`, so it has to be declared after it.
    std::filesystem::path folder = temp.path();
};

TEST_F(PlayerPrefsTest, ValuesOutliveTheRunThatStoredThem) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::SetString("name", "板栗");
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    // Opens the same folder again, so the values below have to come from what was stored there.
    PlayerPrefs::Open(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("privacyPanel"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "板栗");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    // This key was never stored, so the caller's default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("group", -1), -1);
    PlayerPrefs::DeleteKey("privacyPanel");
    EXPECT_FALSE(PlayerPrefs::HasKey("privacyPanel"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, WithoutOpenPreferencesReadsGiveDefaultsAndWritesAreReported) {
    testing::CapturedLog log;
    EXPECT_EQ(PlayerPrefs::GetInt("privacyPanel", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name", "x"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    // The write is dropped, but the error names the key that was lost.
    PlayerPrefs::SetInt("privacyPanel", 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "PlayerPrefs: no stored preferences are open; set \"privacyPanel\" is dropped"),
              1);
    PlayerPrefs::Save();  // nothing to write, nothing to say
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace quell
