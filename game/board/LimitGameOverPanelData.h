#pragma once

#include <functional>

#include "data/types/GameType.h"

namespace quell {

// The argument of "LimitGameOverPanel": the round's score and what restarting and going home do.
struct LimitGameOverPanelData {
    int score = 0;
    std::function<void()> OnRestart;
    std::function<void()> OnHome;
    quell::GameType GameType = quell::GameType::MainGame;
    // Sealed dice left on the board; carried, not shown.
    int MapsChainNum = 0;
};

}  // namespace quell
