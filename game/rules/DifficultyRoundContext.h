#pragma once

#include "game/rules/DifficultyContext.h"

namespace quell {

// The game's difficulty context: the round of the play manager, the player data's group and type,
// the analytics count of main-game rounds and the history in the analytics save file.
class DifficultyRoundContext final : public DifficultyContext {
public:
    GameType CurrentGameType() const override;
    int DiceStep() const override;
    CombineLogic* MatchLogic() const override;
    int TotalMainPlayCount() const override;
    int GroupId() const override;
    int TypeId() const override;
    DiffHistory LoadDiffHistory() override;
    void SaveDiffHistory(const DiffHistory& history) override;
};

}  // namespace quell
