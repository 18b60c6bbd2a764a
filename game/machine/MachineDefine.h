#pragma once

#include <string_view>

#include "core/singleton/PlainSingleton.h"

namespace quell {

// The board's constants. DICE_WIDTH and DICE_HEIGHT start at the class values and are replaced
// by the die size of the loaded slot layout.
class MachineDefine : public PlainSingleton<MachineDefine> {
public:
    static constexpr int MAX_DICE_POINTS = 6;
    static constexpr int MAX_ROW_COUNT = 5;
    static constexpr int MAX_COL_COUNT = 5;
    static inline float DICE_WIDTH = 146.0f;
    static inline float DICE_HEIGHT = 146.0f;
    static constexpr float ROTATE_TIME = 0.1f;
    static constexpr float TILE_SPACE_X = 6.0f;
    static constexpr float TILE_SPACE_Y = 6.0f;
    static constexpr std::string_view RES_PATH_TILE = "Tile";
    static constexpr std::string_view RES_PATH_DICE = "Dice";
    static constexpr float HAND_SCALE = 1.15f;
    // The inverse of HAND_SCALE: undoes the hovering piece's enlargement.
    static constexpr float HAND_DICE_INTERVAL = 0.8695652f;
    static constexpr float SINGLE_PROBABILITY = 0.5f;
    static constexpr int DOUBLE_DICE_PROB_ADD = 15;
    static constexpr int MAX_RANDOM_NUMBER = 5;
    static constexpr int SEQUENCE_RANDOM_NUMBER = 3;
    static constexpr float MOUSE_OFFSET_Y = 2500.0f;
    static constexpr float EFFECT_MAGNET_TIME = 0.3f;
    static constexpr float EFFECT_RED_TIME = 0.4f;
    static constexpr float EFFECT_MERGE_TIME = 0.4f;
    static constexpr float EFFECT_MERGE_SCALE = 0.8f;
    static constexpr float MOVE_TO_TARGET_TIME = 0.15f;
    // Bonus of a merge that holds a gem.
    static constexpr int GEM_SCORE = 300;
    // Bonus of a merge into a 6.
    static constexpr int GEM_FULL_SCORE = 100;
    // Score between two gems.
    static constexpr float GEM_ACHIEVE_SCORE = 500.0f;
    // The score targets that can grant an extra revival.
    static constexpr int EXTRA_REVIVE_COUNT_ACHIEVE_SCORE = 3000;
    static constexpr int EXTRA_REVIVE_COUNT_ACHIEVE_SCORE2 = 7500;
    // Die value of the collect target.
    static constexpr int COLLECT_NUMBER = 99;
    static constexpr int MAX_GUIDE_STEP = 4;
    // Seconds.
    static constexpr float MAX_SDK_INIT_TIME = 5.0f;
    static constexpr float MAX_LOG_INIT_TIME = 1.0f;
    static constexpr float MAX_LOGIN_TIME = 1.5f;
    static constexpr float MAX_LOGIN_BACK_TIME = 30.0f;
    static constexpr float MAX_BIND_TIME = 60.0f;
    static constexpr float MAX_UPLOAD_TIME = 60.0f;

    float delayTime = 0.0f;
};

}  // namespace quell
