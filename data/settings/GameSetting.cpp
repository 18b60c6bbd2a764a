/*
 * Loads, holds and saves the player's options, and tells others when they change. InitHistoryValue
 * fills the fields from storage; after that the getters read only memory, while the setters update
 * the field first, then storage, then the listeners. Audio switches go out through a subject, look
 * changes through named events followed by an analytics report.
 */
#include "data/settings/GameSetting.h"

#include "core/events/EventManager.h"
#include "data/storage/StorageManager.h"

namespace quell {

namespace {

// These keys are what saved options are found under; renaming one makes players fall back to its
// default.
constexpr std::string_view kMusic = "music_enable";
constexpr std::string_view kSound = "sound_enable";
constexpr std::string_view kVibration = "vibration_enable";
constexpr std::string_view kNotification = "notification_enable";
constexpr std::string_view kDiceStyle = "dice_style";
constexpr std::string_view kDiceSkin = "dice_skin_id";
constexpr std::string_view kBackgroundSkin = "bg_skin_id";

StorageManager& Storage() {
    return StorageManager::Instance();
}

// The analytics name of a chosen skin, or empty for an id without one.
std::string_view SkinDot(int id, std::string_view classic, std::string_view chocolate,
                         std::string_view wooden) {
    switch (id) {
        case 1:
            return classic;
        case 2:
            return chocolate;
        case 3:
            return wooden;
        default:
            return {};
    }
}

}  // namespace

GameSetting::GameSetting() : dotReporter_(std::make_unique<LoggingDotReporter>()) {}

void GameSetting::OnInit() {
    ManagerBase::OnInit();
    InitHistoryValue();
}

void GameSetting::InitHistoryValue() {
    // The old switches are kept to see whether loading changed them. If music was saved as off, it
    // goes from true to false and listeners are called, once even when several switches differ.
    const bool music = enableMusic_, sound = enableSound_, vibration = enableVibration_;
    enableMusic_ = Storage().GetGameSettingBoolValue(kMusic, true);
    enableSound_ = Storage().GetGameSettingBoolValue(kSound, true);
    enableVibration_ = Storage().GetGameSettingBoolValue(kVibration, true);
    enableNotification_ = Storage().GetGameSettingBoolValue(kNotification, true);
    diceStyle_ = Storage().GetGameSettingBoolValue(kDiceStyle, false);
    diceSkinId_ = Storage().GetGameSettingIntValue(kDiceSkin, 1);
    backgroundSkinId_ = Storage().GetGameSettingIntValue(kBackgroundSkin, 1);
    if (music != enableMusic_ || sound != enableSound_ || vibration != enableVibration_)
        audioChanged_.OnNext({});
}

void GameSetting::SetDotReporter(std::unique_ptr<IDotReporter> reporter) {
    // Never leaves the reporter null, which Report relies on when it calls it.
    dotReporter_ = reporter ? std::move(reporter) : std::make_unique<LoggingDotReporter>();
}

void GameSetting::SetEnableMusic(bool enable) {
    SetAudioSwitch(enableMusic_, kMusic, enable);
}

void GameSetting::SetEnableSound(bool enable) {
    SetAudioSwitch(enableSound_, kSound, enable);
}

void GameSetting::SetEnableVibration(bool enable) {
    SetAudioSwitch(enableVibration_, kVibration, enable);
}

void GameSetting::SetAudioSwitch(bool& field, std::string_view key, bool enable) {
    // Compared before the write, because field is a reference to the member and would equal enable
    // afterwards.
    const bool changed = field != enable;
    field = enable;
    Storage().SetGameSettingBoolValue(key, enable);
    if (changed) audioChanged_.OnNext({});
}

void GameSetting::SetEnableNotification(bool enable) {
    enableNotification_ = enable;
    Storage().SetGameSettingBoolValue(kNotification, enable);
}

void GameSetting::SetDiceStyle(bool style) {
    if (style == diceStyle_) return;
    diceStyle_ = style;
    Storage().SetGameSettingBoolValue(kDiceStyle, style);
    // Field and storage are already updated here, so a listener that asks DiceStyle() gets the new
    // value.
    EventManager::TriggerEvent(ON_DICE_STYLE_CHANGED, style);
    Report(style ? "clicknumber" : "clickdice");
}

void GameSetting::SetDiceSkinId(int id) {
    if (id == diceSkinId_) return;
    diceSkinId_ = id;
    Storage().SetGameSettingIntValue(kDiceSkin, id);
    EventManager::TriggerEvent(ON_DICE_SKIN_CHANGED, id);
    // An id outside 1 to 3 is still saved and announced, but has no analytics name, so Report
    // sends nothing.
    Report(SkinDot(id, "classicdice", "chocalotedice", "woodydice"));
}

void GameSetting::SetBackgroundSkinId(int id) {
    if (id == backgroundSkinId_) return;
    backgroundSkinId_ = id;
    Storage().SetGameSettingIntValue(kBackgroundSkin, id);
    EventManager::TriggerEvent(ON_BACKGROUND_SKIN_CHANGED, id);
    Report(SkinDot(id, "useclassic", "useChocolate", "usewoody"));
}

Subscription GameSetting::SubscribeChanged(std::function<void()> onChanged) {
    return audioChanged_.Subscribe([onChanged = std::move(onChanged)](const std::monostate&) {
        // Calling an empty std::function throws, so a subscription without a callback is simply
        // silent.
        if (onChanged) onChanged();
    });
}

void GameSetting::Report(std::string_view eventName) {
    if (!eventName.empty()) dotReporter_->Dot(eventName);
}

}  // namespace quell
