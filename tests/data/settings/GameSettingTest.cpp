/*
 * Exercises GameSetting over storage in a temporary folder: its defaults, what it saves and who
 * hears of a change. Writing a look setting (dice style, dice skin or background skin) saves it,
 * raises an event and may report a dot, but only if the value differs from the one held. Writing a
 * switch saves it even if unchanged, and audio subscribers hear of real changes to music, sound
 * and vibration. GameSetting and StorageManager are shared instances that outlive each test, so
 * the fixture has to set them up again and detach its own objects at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/SaveFiles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

// Collects the reported names in a list that belongs to the fixture. The settings own the reporter
// and Restart replaces it, but the names stay with the test. The list has to outlive the reporter.
class FakeDotReporter final : public IDotReporter {
public:
    explicit FakeDotReporter(std::vector<std::string>& dots) : dots_(dots) {}
    // Stores a copy, since the text behind a string_view need not outlive the call.
    void Dot(std::string_view eventName) override { dots_.emplace_back(eventName); }

private:
    std::vector<std::string>& dots_;
};

// What the look events carried, in order, as "EVENT value".
class EventLog {
public:
    // The listeners are registered with this object's address, so the destructor has to remove the
    // same three, or a later event would call into a dead object.
    EventLog() {
        EventManager::AddEventListener(GameSetting::ON_DICE_STYLE_CHANGED, this, &EventLog::OnStyle);
        EventManager::AddEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &EventLog::OnDiceSkin);
        EventManager::AddEventListener(GameSetting::ON_BACKGROUND_SKIN_CHANGED, this,
                                       &EventLog::OnBackground);
    }
    ~EventLog() {
        EventManager::RemoveEventListener(GameSetting::ON_DICE_STYLE_CHANGED, this, &EventLog::OnStyle);
        EventManager::RemoveEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &EventLog::OnDiceSkin);
        EventManager::RemoveEventListener(GameSetting::ON_BACKGROUND_SKIN_CHANGED, this,
                                          &EventLog::OnBackground);
    }
    void OnStyle(bool style) {
        // Spelled out because to_string would turn the bool into 1 or 0.
        events.push_back("ON_DICE_STYLE_CHANGED " + std::string(style ? "true" : "false"));
    }
    void OnDiceSkin(int id) { events.push_back("ON_DICE_SKIN_CHANGED " + std::to_string(id)); }
    void OnBackground(int id) { events.push_back("ON_BACKGROUND_SKIN_CHANGED " + std::to_string(id)); }

    std::vector<std::string> events;
};

// The settings over the real save files in a temporary folder. Restart() stands for quitting and
// starting the game again.
class GameSettingTest : public ::testing::Test {
protected:
    GameSettingTest() { Restart(); }
    ~GameSettingTest() override {
        // The shared instances outlive the fixture. The reporter refers to dots and the storage
        // works on the temporary folder, so both are detached here, while those members still
        // exist.
        settings().SetDotReporter(nullptr);
        StorageManager::Instance().Attach(nullptr, nullptr);
    }

    void Restart() {
        engine::SaveFileOptions options;
        options.syncWrites = false;
        StorageManager::Instance().Attach(std::make_unique<engine::SaveFiles>(folder, options), nullptr);
        // The order matters: the storage has to be attached and initialised before the settings
        // read their values from it. The reporter comes last, and is a new one on each restart.
        StorageManager::Instance().OnInit();
        settings().OnInit();
        settings().SetDotReporter(std::make_unique<FakeDotReporter>(dots));
    }

    GameSetting& settings() { return GameSetting::Instance(); }
    // What the file holds under the key, or -1 when the key was never written.
    int SavedInt(std::string_view key) { return StorageManager::Instance().GetGameSettingIntValue(key, -1); }
    // The caller picks the answer for a missing key. Passing the opposite of the expected value
    // makes the check fail if the key was never written.
    bool SavedBool(std::string_view key, bool absent) {
        return StorageManager::Instance().GetGameSettingBoolValue(key, absent);
    }

    testing::CapturedLog log;  // first, so the storage's start-up lines are caught too
    testing::TempFolder temp;
    // Has to stay below temp, from which it is initialised, because members are built in the order
    // they are declared.
    std::filesystem::path folder = temp.path();
    std::vector<std::string> dots;
};

TEST_F(GameSettingTest, AFreshInstallHasEverythingOnDiceFacesAndTheClassicSkins) {
    EXPECT_TRUE(settings().GetEnableMusic());
    EXPECT_TRUE(settings().GetEnableSound());
    EXPECT_TRUE(settings().EnableVibration());
    EXPECT_TRUE(settings().EnableNotification());
    // False shows dice faces and true shows numbers.
    EXPECT_FALSE(settings().DiceStyle());
    EXPECT_EQ(settings().DiceSkinId(), 1);
    EXPECT_EQ(settings().BackgroundSkinId(), 1);
}

TEST_F(GameSettingTest, EveryOptionIsReadBackAfterARestart) {
    // Each value written here differs from its default, so an option that was not saved would come
    // back as the default and fail below.
    settings().SetEnableMusic(false);
    settings().SetEnableSound(false);
    settings().SetEnableVibration(false);
    settings().SetEnableNotification(false);
    settings().SetDiceStyle(true);
    settings().SetDiceSkinId(2);
    settings().SetBackgroundSkinId(3);

    Restart();
    EXPECT_FALSE(settings().GetEnableMusic());
    EXPECT_FALSE(settings().GetEnableSound());
    EXPECT_FALSE(settings().EnableVibration());
    EXPECT_FALSE(settings().EnableNotification());
    EXPECT_TRUE(settings().DiceStyle());
    EXPECT_EQ(settings().DiceSkinId(), 2);
    EXPECT_EQ(settings().BackgroundSkinId(), 3);
}

// One write to a look setting and everything it should cause. The write gets the settings as an
// argument because the table is built before any fixture exists. An empty dots list means that
// nothing is reported.
struct LookChange {
    const char* what;
    std::function<void(GameSetting&)> write;
    const char* event;
    const char* savedKey;
    int savedValue;  // booleans as 0 and 1
    std::vector<std::string> dots;
};

class GameSettingLook : public GameSettingTest, public ::testing::WithParamInterface<LookChange> {};

TEST_P(GameSettingLook, AChangeIsSavedAnnouncedAndReported) {
    // Has to exist before the write, as it hears only events raised while it is registered.
    EventLog events;
    GetParam().write(settings());

    EXPECT_EQ(events.events, std::vector<std::string>{GetParam().event});
    EXPECT_EQ(dots, GetParam().dots);
    const std::string key = GetParam().savedKey;
    // Booleans and numbers are read through different calls. For dice_style the fallback is the
    // opposite of the expected value: with savedValue 1 a missing key would read as false and
    // fail. For the skins a missing key reads as -1, which no case expects.
    if (key == "dice_style")
        EXPECT_EQ(SavedBool(key, !GetParam().savedValue), GetParam().savedValue != 0);
    else
        EXPECT_EQ(SavedInt(key), GetParam().savedValue);
}

// Ids without a dot of their own, 7 for the dice and 4 for the background, are still saved and
// announced, but nothing is reported. The dot names are compared exactly, so renaming one in the
// settings breaks its case here.
INSTANTIATE_TEST_SUITE_P(Writes, GameSettingLook,
                         ::testing::Values(LookChange{"numbers",
                                                      [](GameSetting& s) { s.SetDiceStyle(true); },
                                                      "ON_DICE_STYLE_CHANGED true",
                                                      "dice_style",
                                                      1,
                                                      {"clicknumber"}},
                                           LookChange{"chocolatedice",
                                                      [](GameSetting& s) { s.SetDiceSkinId(2); },
                                                      "ON_DICE_SKIN_CHANGED 2",
                                                      "dice_skin_id",
                                                      2,
                                                      {"chocalotedice"}},
                                           LookChange{"woodydice",
                                                      [](GameSetting& s) { s.SetDiceSkinId(3); },
                                                      "ON_DICE_SKIN_CHANGED 3",
                                                      "dice_skin_id",
                                                      3,
                                                      {"woodydice"}},
                                           LookChange{"unknowndice",
                                                      [](GameSetting& s) { s.SetDiceSkinId(7); },
                                                      "ON_DICE_SKIN_CHANGED 7",
                                                      "dice_skin_id",
                                                      7,
                                                      {}},
                                           LookChange{"chocolatebackground",
                                                      [](GameSetting& s) { s.SetBackgroundSkinId(2); },
                                                      "ON_BACKGROUND_SKIN_CHANGED 2",
                                                      "bg_skin_id",
                                                      2,
                                                      {"useChocolate"}},
                                           LookChange{"woodybackground",
                                                      [](GameSetting& s) { s.SetBackgroundSkinId(3); },
                                                      "ON_BACKGROUND_SKIN_CHANGED 3",
                                                      "bg_skin_id",
                                                      3,
                                                      {"usewoody"}},
                                           LookChange{"unknownbackground",
                                                      [](GameSetting& s) { s.SetBackgroundSkinId(4); },
                                                      "ON_BACKGROUND_SKIN_CHANGED 4",
                                                      "bg_skin_id",
                                                      4,
                                                      {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameSettingTest, ChangingBackReportsTheFirstLookAgain) {
    settings().SetDiceStyle(true);
    settings().SetDiceSkinId(3);
    settings().SetBackgroundSkinId(2);
    // Drops the three reports of the changes above. The event log is created only after them, so
    // both lists hold just the way back.
    dots.clear();
    EventLog events;

    settings().SetDiceStyle(false);
    settings().SetDiceSkinId(1);
    settings().SetBackgroundSkinId(1);
    EXPECT_EQ(events.events,
              (std::vector<std::string>{"ON_DICE_STYLE_CHANGED false", "ON_DICE_SKIN_CHANGED 1",
                                        "ON_BACKGROUND_SKIN_CHANGED 1"}));
    EXPECT_EQ(dots, (std::vector<std::string>{"clickdice", "classicdice", "useclassic"}));
}

TEST_F(GameSettingTest, WritingTheHeldLookDoesNothing) {
    EventLog events;
    settings().SetDiceStyle(false);
    settings().SetDiceSkinId(1);
    settings().SetBackgroundSkinId(1);

    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(dots.empty());
    // -1 is the answer for a key that was never written, so writing the held value did not touch
    // the storage.
    EXPECT_EQ(SavedInt("dice_skin_id"), -1);
    EXPECT_EQ(SavedInt("bg_skin_id"), -1);
    // A saved style would read as false. Getting the fallback, true, shows that the key is
    // missing.
    EXPECT_TRUE(SavedBool("dice_style", true));
}

TEST_F(GameSettingTest, SwitchesAreSavedEvenWhenUnchanged) {
    EventLog events;
    settings().SetEnableMusic(true);
    settings().SetEnableSound(true);
    settings().SetEnableVibration(true);
    settings().SetEnableNotification(true);

    // The switches were on already, so reading true proves something only because the fallback is
    // false: the keys must have been written. The look settings skip such a write.
    for (const char* key : {"music_enable", "sound_enable", "vibration_enable", "notification_enable"})
        EXPECT_TRUE(SavedBool(key, false)) << key;
    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(dots.empty());
}

TEST_F(GameSettingTest, TheAudioSideHearsOfSwitchChangesOnly) {
    IAudioSettings& audio = settings();
    int calls = 0;
    // The lambda counts through a reference, so calls has to outlive the subscription.
    Subscription subscription = audio.SubscribeChanged([&] { ++calls; });

    settings().SetEnableMusic(true);  // already on
    EXPECT_EQ(calls, 0);
    settings().SetEnableMusic(false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(audio.enableMusic());
    // Sound and vibration each count as a change of their own, which takes the count from 1 to 3.
    settings().SetEnableSound(false);
    settings().SetEnableVibration(false);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(audio.enableSound());
    EXPECT_FALSE(audio.enableVibration());
    // Notifications and skins are not part of the audio settings, so these two changes leave the
    // count at 3.
    settings().SetEnableNotification(false);
    settings().SetDiceSkinId(2);
    EXPECT_EQ(calls, 3);

    // Reading the saved switches again only matters when they differ from those held.
    settings().OnInit();
    EXPECT_EQ(calls, 3);
    // Goes straight to the storage, past the settings, which still hold music as off. The next
    // OnInit finds that one difference and makes one call, from 3 to 4.
    StorageManager::Instance().SetGameSettingBoolValue("music_enable", true);
    settings().OnInit();
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(audio.enableMusic());

    subscription.Dispose();
    // Music does change here, from on to off, so only the ended subscription explains why the
    // count stays at 4.
    settings().SetEnableMusic(false);
    EXPECT_EQ(calls, 4);
}

TEST_F(GameSettingTest, AnUnreadableSettingTakesItsDefault) {
    // Written as another type than the one it is read as.
    StorageManager::Instance().SetGameSettingBoolValue("dice_skin_id", true);
    // Converting the stored 0 to a bool would turn music off. It comes back on, so a value of the
    // wrong type is given up for the default and not converted.
    StorageManager::Instance().SetGameSettingIntValue("music_enable", 0);
    Restart();
    EXPECT_EQ(settings().DiceSkinId(), 1);
    EXPECT_TRUE(settings().GetEnableMusic());
}

}  // namespace
}  // namespace quell
