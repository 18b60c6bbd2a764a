#include "data/settings/GameSetting.h"

#include "core/events/EventManager.h"
#include "data/storage/StorageManager.h"

namespace quell {

namespace {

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

GameSetting::GameSetting() : dotReporter(std::make_unique<LoggingDotReporter>()) {}

void GameSetting::OnInit() {
    ManagerBase::OnInit();
    InitHistoryValue();
}

void GameSetting::InitHistoryValue() {
    enableMusic = Storage().GetGameSettingBoolValue(kMusic, true);
    enableSound = Storage().GetGameSettingBoolValue(kSound, true);
    enableVibration = Storage().GetGameSettingBoolValue(kVibration, true);
    enableNotification = Storage().GetGameSettingBoolValue(kNotification, true);
    diceStyle = Storage().GetGameSettingBoolValue(kDiceStyle, false);
    diceSkinId = Storage().GetGameSettingIntValue(kDiceSkin, 1);
    backgroundSkinId = Storage().GetGameSettingIntValue(kBackgroundSkin, 1);
}

void GameSetting::SetDotReporter(std::unique_ptr<IDotReporter> reporter) {
    dotReporter = reporter ? std::move(reporter) : std::make_unique<LoggingDotReporter>();
}

void GameSetting::SetEnableMusic(bool enable) {
    enableMusic = enable;
    Storage().SetGameSettingBoolValue(kMusic, enable);
}

void GameSetting::SetEnableSound(bool enable) {
    enableSound = enable;
    Storage().SetGameSettingBoolValue(kSound, enable);
}

void GameSetting::SetEnableVibration(bool enable) {
    enableVibration = enable;
    Storage().SetGameSettingBoolValue(kVibration, enable);
}

void GameSetting::SetEnableNotification(bool enable) {
    enableNotification = enable;
    Storage().SetGameSettingBoolValue(kNotification, enable);
}

void GameSetting::SetDiceStyle(bool style) {
    if (style == diceStyle) return;
    diceStyle = style;
    Storage().SetGameSettingBoolValue(kDiceStyle, style);
    EventManager::TriggerEvent(ON_DICE_STYLE_CHANGED, style);
    Report(style ? "clicknumber" : "clickdice");
}

void GameSetting::SetDiceSkinId(int id) {
    if (id == diceSkinId) return;
    diceSkinId = id;
    Storage().SetGameSettingIntValue(kDiceSkin, id);
    EventManager::TriggerEvent(ON_DICE_SKIN_CHANGED, id);
    Report(SkinDot(id, "classicdice", "chocalotedice", "woodydice"));
}

void GameSetting::SetBackgroundSkinId(int id) {
    if (id == backgroundSkinId) return;
    backgroundSkinId = id;
    Storage().SetGameSettingIntValue(kBackgroundSkin, id);
    EventManager::TriggerEvent(ON_BACKGROUND_SKIN_CHANGED, id);
    Report(SkinDot(id, "useclassic", "useChocolate", "usewoody"));
}

void GameSetting::Report(std::string_view eventName) {
    if (!eventName.empty()) dotReporter->Dot(eventName);
}

}  // namespace quell
