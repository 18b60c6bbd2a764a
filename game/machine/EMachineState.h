#pragma once

#include <string_view>

namespace quell {

// The phases of a round on the board; each mode registers a state for the ids it uses.
enum class EMachineState : int {
    Init = 0,
    Prepare = 1,
    Ready = 2,
    Combine = 3,
    ReachShow = 4,
    Advertisement = 5,
    NextShow = 6,
    UnlockGem = 7,
    GameOver = 8,
    Reset = 9,
    GuideInit = 10,
    GameWin = 11,
};

std::string_view ToString(EMachineState state);  // "Ready"

}  // namespace quell
