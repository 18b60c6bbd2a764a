#pragma once

#include "services/analytics/IDotGameView.h"

namespace quell {

// The analytics manager's view of the running game: the play logic's round and the booster stock.
class GameDotView final : public IDotGameView {
public:
    GameType currentGameType() const override;
    int reallyCurrentGameType() const override;
    int shapeType() const override;
    int easyLevel() const override;
    int startShape() const override;
    int propCount(EPropType type) const override;
    // No daily challenges are played yet, so no stars are earned.
    int dailyChallengeStars() const override { return 0; }
};

}  // namespace quell
