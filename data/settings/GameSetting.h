#pragma once

#include <memory>
#include <string_view>

#include "core/manager/Manager.h"
#include "data/settings/IDotReporter.h"

namespace quell {

// The player's options, kept in "file_game_setting.es3": music, sound, vibration, notifications,
// the dice face style and the dice and background skins. Every write is saved at once; a change
// of the look is announced by a named event so the board and panels can redraw, and reported to
// analytics. Main thread only; listeners run inside the write.
class GameSetting : public Manager<GameSetting> {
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
    bool GetEnableMusic() const { return enableMusic; }
    void SetEnableMusic(bool enable);
    bool GetEnableSound() const { return enableSound; }
    void SetEnableSound(bool enable);
    bool EnableVibration() const { return enableVibration; }
    void SetEnableVibration(bool enable);
    bool EnableNotification() const { return enableNotification; }
    void SetEnableNotification(bool enable);

    // false: dice faces, true: numbers. Skins 1, 2 and 3 are the classic, chocolate and wooden
    // looks. Writing the value already held does nothing.
    bool DiceStyle() const { return diceStyle; }
    void SetDiceStyle(bool style);
    int DiceSkinId() const { return diceSkinId; }
    void SetDiceSkinId(int id);
    int BackgroundSkinId() const { return backgroundSkinId; }
    void SetBackgroundSkinId(int id);

private:
    void Report(std::string_view eventName);

    bool enableMusic = true;
    bool enableSound = true;
    bool enableVibration = true;
    bool enableNotification = true;
    bool diceStyle = false;
    int diceSkinId = 1;
    int backgroundSkinId = 1;
    std::unique_ptr<IDotReporter> dotReporter;
};

}  // namespace quell
