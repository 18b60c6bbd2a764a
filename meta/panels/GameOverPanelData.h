#pragma once

#include <functional>

namespace quell {

// The argument of "GameOverPanel", filled field by field by the round's game-over state.
struct GameOverPanelData {
    int score = 0;
    // The player asks for a new round.
    std::function<void()> onComform;
    // The player asks for the challenges.
    std::function<void()> onChallenge;
    // Score goals reached in the round.
    int reachScoreCount = 0;
    // The best main-mode score.
    int HighestScore = 0;
    bool RecordBroke = false;
};

}  // namespace quell
