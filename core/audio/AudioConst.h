/*
 * Gives the sounds compile-time names to pass to AudioManager, so a mistyped constant fails to
 * compile where a mistyped string would only fail to match a clip. The views point at string
 * literals, which live as long as the program, so they can be stored and copied freely.
 */
#pragma once

#include <string_view>

namespace quell {

// The names of the game's sounds. Effects are played as "sound_" + name, music as "music_" + name,
// from the resource folder "Audio/".
struct AudioConst {
    // Holds the bare name without a prefix: PlaySound turns "click" into "sound_click", and a
    // prefix written here would be added twice.
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view COLLECT_REWARDS = "collect_rewards";
    static constexpr std::string_view COUNT_DOWN = "count_down";
    static constexpr std::string_view DICE_ADJUST = "dice_adjust";
    static constexpr std::string_view DICE_DIAMOND_FINISH = "dice_diamond_finish";
    static constexpr std::string_view DICE_DIAMOND_ON = "dice_diamond_on";
    static constexpr std::string_view DICE_DIAMOND_ON1 = "dice_diamond_on1";
    static constexpr std::string_view DICE_DIAMOND_ON2 = "dice_diamond_on2";
    static constexpr std::string_view DICE_MERGE1 = "dice_merge1";
    static constexpr std::string_view DICE_MERGE2 = "dice_merge2";
    static constexpr std::string_view DICE_MERGE3 = "dice_merge3";
    static constexpr std::string_view DICE_MERGE4 = "dice_merge4";
    static constexpr std::string_view DICE_DROP = "dice_drop";
    static constexpr std::string_view HAMMER = "hammer";
    static constexpr std::string_view MAGNET = "magnet";
    static constexpr std::string_view NEXT_SCORE = "next_score";
    static constexpr std::string_view REACHED_SCORE = "reached_score";
    static constexpr std::string_view SPIN_WHEEL = "spin_wheel";
    static constexpr std::string_view UNDO = "undo";
    static constexpr std::string_view GAMEOVER = "gameover";
    // Music, played looped.
    static constexpr std::string_view BACKGROUND = "background_1";
    // Nothing in the type marks an entry as effect or music; the method it is passed to decides
    // the prefix.
    static constexpr std::string_view OPEN_BOX = "open_box";
    static constexpr std::string_view CHALLENGES_WIN = "challenges_win";
};

}  // namespace quell
