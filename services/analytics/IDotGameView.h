#pragma once

#include "data/types/EPropType.h"
#include "data/types/GameType.h"

namespace quell {

// What the analytics manager reads of the running game for its own events: the play logic's mode,
// the running controller and round record, the booster stock and the daily-challenge stars. Set
// at start-up; until then a stand-in answers as if no round ran.
class IDotGameView {
public:
    virtual ~IDotGameView() = default;
    // The play logic's current mode.
    virtual GameType currentGameType() const = 0;
    // The game type reported to analytics: the mode, or 63 + the index of an over-max challenge.
    virtual int reallyCurrentGameType() const = 0;
    // The running controller's shape type.
    virtual int shapeType() const = 0;
    // The running round record's easy level.
    virtual int easyLevel() const = 0;
    // The normal-mode controller's start randomness; -1 while the running controller is another.
    virtual int startShape() const = 0;
    virtual int propCount(EPropType type) const = 0;
    virtual int dailyChallengeStars() const = 0;
};

class NullDotGameView final : public IDotGameView {
public:
    GameType currentGameType() const override { return GameType::None; }
    int reallyCurrentGameType() const override { return static_cast<int>(GameType::None); }
    int shapeType() const override { return 0; }
    int easyLevel() const override { return 0; }
    int startShape() const override { return -1; }
    int propCount(EPropType) const override { return 0; }
    int dailyChallengeStars() const override { return 0; }
};

}  // namespace quell
