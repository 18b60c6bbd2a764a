#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "game/board/IDiceHost.h"
#include "game/rules/GameGraphic.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIItem.h"

namespace quell {
class DiceItem;
class SlotItem;
}  // namespace quell

namespace quell::testing {

// Stands in for the board page: the trunk of the dice and slots, with its own grid; it records
// the puffs and the dice handed back.
class FakeBoardPage : public UIItem, public IDiceHost {
public:
    GameGraphic graphic;
    std::vector<DiceItem*> puffs;
    std::vector<DiceItem*> removed;

    GameGraphic* DiceGraphic() override { return &graphic; }
    void PlayPuffEffect(DiceItem* diceItem) override { puffs.push_back(diceItem); }
    void RemoveDice(DiceItem* diceItem) override;
};

// A running application with the delayed-call scheduler, the game's types and a board page of
// rows x cols slots laid out 146 apart, with a dice-layer and an animation-layer node per cell.
// Dice and slots are built the way their templates are: nodes bound by key on a UIMono.
class BoardPieceScene : public AppFixture {
protected:
    explicit BoardPieceScene(int rows = 2, int cols = 2);
    ~BoardPieceScene() override;

    // A die on the page, in the pool state (cell 0, 0; not on the grid).
    DiceItem* MakeDice();
    // Puts the die on its cell: under the cell's dice-layer node and on the grid.
    void PlaceOnBoard(DiceItem* dice, int row, int col, int number);
    engine::GameObject* Node(DiceItem* dice, const std::string& path) const;
    bool Shown(DiceItem* dice, const std::string& path) const;

    // Declared first so that it outlives the dice and slots whose tweens it runs.
    engine::TweenEngine tweens;
    engine::GameObject* boardRoot = nullptr;
    engine::GameObject* animLayer = nullptr;
    engine::GameObject* diceLayer = nullptr;
    std::unique_ptr<FakeBoardPage> page;
    std::vector<SlotItem*> slots;

private:
    SlotItem* MakeSlot(int row, int col);
};

}  // namespace quell::testing
