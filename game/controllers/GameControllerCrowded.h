#pragma once

#include <vector>

#include "game/controllers/GameControllerNormal.h"

namespace quell {

class RecordControllerCrowded;

// The crowded challenge: the round starts on a crowded layout and is won at the target score. Its
// generator repeats a value of the board for the first die after every reset.
class GameControllerCrowded : public GameControllerNormal {
public:
    // The crowded layout of the day, counted from 1, and the target score; set by the daily
    // challenges every day.
    static inline int s_ShapeId = 1;
    static inline int LIMIT_SCORES = 2000;
    // Row by row; -1 is a random die of 1 to 5.
    static const std::vector<IntGrid>& array2Ds();

    // The index of the layout in use, -1 before the first.
    int randomness = -1;
    RecordControllerCrowded* recordCrowded = nullptr;
    bool shouldGetAlreadyRamdomDice = true;

    void OnGameInit() override;
    void InitFSM() override;
    void InitPanel() override;
    void OnGameStart(bool isSwitched) override;
    void ResetGame() override;
    int CrowdedShapeId() const override { return s_ShapeId; }

    void ResetArray();
    IntGrid GetRandomArray();
    std::vector<int> GetRandomHandDices() override;
    int GetRandomNumber() override;
    std::vector<int> GetRandomNumbers();
    int GetRandomAlreadyExitsDices();
    // The crowded layout's id, as analytics reports it.
    int GetShapeType() const override { return randomness + 1; }
};

}  // namespace quell
