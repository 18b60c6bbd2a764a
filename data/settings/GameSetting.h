#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "core/audio/IAudioSettings.h"
#include "core/events/Subject.h"
#include "core/manager/Manager.h"
#include "data/settings/IDotReporter.h"

namespace quell {

// The player's options, kept in "file_game_setting.es3": music, sound, vibration, notifications,
// the dice face style and the dice and background skins. Every write is saved at once; a change
// of the look is announced by a named event so the board and panels can redraw, and reported to
// analytics. It is also what the audio manager reads its switches from, and tells it when music,
// sound or vibration changed. Main thread only; listeners run inside the write.
class GameSetting : public Manager<GameSetting>, public IAudioSettings {
public:
    static constexpr std::string_view ON_DICE_STYLE_CHANGED = "ON_DICE_STYLE_CHANGED";            // (bool)
    static constexpr std::string_view ON_DICE_SKIN_CHANGED = "ON_DICE_SKIN_CHANGED";              // (int)
    static constexpr std::string_view ON_BACKGROUND_SKIN_CHANGED = "ON_BACKGROUND_SKIN_CHANGED";  // (int)

    GameSetting();

    // Reads the saved options; one that cannot be read takes its default.
    void OnInit() override;
    void InitHistoryValue();

    // The analytics the look changes are reported to; null puts the logging stand-in back.
    void SetDotReporter(std::unique_ptr<IDotReporter> reporter);

    // The four switches are saved on every write, changed or not, and announce nothing.
    bool GetEnableMusic() const { return enableMusic_; }
    void SetEnableMusic(bool enable);
    bool GetEnableSound() const { return enableSound_; }
    void SetEnableSound(bool enable);
    bool EnableVibration() const { return enableVibration_; }
    void SetEnableVibration(bool enable);
    bool EnableNotification() const { return enableNotification_; }
    void SetEnableNotification(bool enable);

    // false: dice faces, true: numbers. Skins 1, 2 and 3 are the classic, chocolate and wooden
    // looks. Writing the value already held does nothing.
    bool DiceStyle() const { return diceStyle_; }
    void SetDiceStyle(bool style);
    int DiceSkinId() const { return diceSkinId_; }
    void SetDiceSkinId(int id);
    int BackgroundSkinId() const { return backgroundSkinId_; }
    void SetBackgroundSkinId(int id);

    // The audio manager's view: the switches as they are now, and a call after any of them changed
    // (a write of the value held changes nothing and calls nobody).
    bool enableMusic() const override { return enableMusic_; }
    bool enableSound() const override { return enableSound_; }
    bool enableVibration() const override { return enableVibration_; }
    Subscription SubscribeChanged(std::function<void()> onChanged) override;

private:
    void Report(std::string_view eventName);
    // Stores and saves one of the audio switches, and tells the audio manager when it changed.
    void SetAudioSwitch(bool& field, std::string_view key, bool enable);

    bool enableMusic_ = true;
    bool enableSound_ = true;
    bool enableVibration_ = true;
    bool enableNotification_ = true;
    bool diceStyle_ = false;
    int diceSkinId_ = 1;
    int backgroundSkinId_ = 1;
    std::unique_ptr<IDotReporter> dotReporter_;
    Subject<std::monostate> audioChanged_;
};

}  // namespace quell
