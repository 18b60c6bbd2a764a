#pragma once

#include "data/records/IRoundBoard.h"

namespace quell {

// Stands in for the board until the game's controllers implement IRoundBoard: no slots, no dice,
// and nothing happens.
class NullRoundBoard final : public IRoundBoard {
public:
    explicit NullRoundBoard(GameType type = GameType::MainGame) : type_(type) {}

    GameType gameType() const override { return type_; }
    std::vector<DiceData> UsedDices() const override { return {}; }
    std::optional<DiceData> DiceAt(int, int) const override { return std::nullopt; }
    bool HasSlot(int, int) const override { return false; }
    void DeleteHandDices() override {}
    void DeleteNextHandDices() override {}
    void ClearAll() override {}
    void PlaceDices(const std::vector<DiceData>&) override {}
    void SetCurrentScore(int) override {}
    int CrowdedShapeId() const override { return 0; }

private:
    GameType type_;
};

}  // namespace quell
