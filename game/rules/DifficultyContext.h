#pragma once

#include "data/types/DiffHistory.h"
#include "data/types/GameType.h"

namespace quell {

class CombineLogic;

// What the difficulty regulation reads of the running round and of the player, and where it keeps
// its history between runs. The game's own (DifficultyRoundContext) asks the play manager, the
// player data and storage; tests pass a fake.
class DifficultyContext {
public:
    virtual ~DifficultyContext() = default;

    // The mode of the running round; None before the first.
    virtual GameType CurrentGameType() const = 0;
    // Pieces placed in the running round (its recorder's dice step); 0 without a round.
    virtual int DiceStep() const = 0;
    // The running round's merge logic, whose board the proposals read; null without one.
    virtual CombineLogic* MatchLogic() const = 0;
    // Main-game rounds the player has played.
    virtual int TotalMainPlayCount() const = 0;
    // The player's test group (1 to 4) and type (1 to 5).
    virtual int GroupId() const = 0;
    virtual int TypeId() const = 0;
    virtual DiffHistory LoadDiffHistory() = 0;
    virtual void SaveDiffHistory(const DiffHistory& history) = 0;
};

}  // namespace quell
