#pragma once

#include <string>

#include "game/controllers/GameControllerNormal.h"

namespace quell {

class RecordControllerShape;

// The shape challenge: the board has the outline of the day's shape, holes where it has no slot;
// the round is won at the target score.
class GameControllerShape : public GameControllerNormal {
public:
    static constexpr const char* kSlotFolder = "UI/SlotPanel/";
    // Set by the daily challenges every day.
    static inline int LIMIT_SCORES = 800;

    RecordControllerShape* recordShape = nullptr;
    int shapeId = 1;
    int ShapeId() const { return shapeId; }

    void OnGameInit() override;
    void InitFSM() override;
    void InitPanel() override;
    void OnGameStart(bool isSwitched) override;
    void ResetGame() override;
    std::string GetSlotPath() const override;
    int GetShapeType() const override { return shapeId; }
};

}  // namespace quell
