#pragma once

#include <vector>

#include "game/controllers/GameControllerNormal.h"

namespace quell {

// The over-max challenge: dice merge past 6, and the round is won when a merge makes the target
// value of the over-max challenge last started (7, 8 or 9).
class GameControllerOverMax : public GameControllerNormal {
public:
    static const std::vector<IntGrid>& PRE_MAP();

    // The layout of the round; the states read it.
    int PreMapIndex = 0;

    void InitFSM() override;
    void OnGameStart(bool isSwitched) override;
    // No value tops out: every merge raises the centre die.
    bool IsMaxNumber(const DiceItem* dice) const override;
    void ResetArray();
    // The dice value the current over-max challenge asks for.
    static int TargetValue();
};

}  // namespace quell
