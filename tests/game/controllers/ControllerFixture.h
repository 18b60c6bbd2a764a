#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/EMachineState.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell::testing {

// The main-game controller on a bare 5 x 5 board: slots and dice without a page or a template, a
// state machine with stand-in states that only record their entries, and no board page. The
// merge logic, the recorder and the grid are the real ones.
class BoardController : public GameControllerNormal {
public:
    void InitFSM() override;
    void InitPanel() override;
    using GameControllerNormal::CreateInDice;
    DiceItem* CreateInDice(int number, bool isFrozen, SealType seal) override;

    std::vector<std::unique_ptr<SlotItem>> slots;
    std::vector<std::unique_ptr<DiceItem>> dice;
    std::vector<EMachineState> entered;
};

// The controller of a new main-game round on a temporary data folder with the storage attached.
class ControllerFixture : public AppFixture {
protected:
    ControllerFixture();
    ~ControllerFixture() override;

    // Lays a board drawn as five rows of digits (row 0 first, 0 = empty).
    void Lay(const std::vector<std::string>& rows);
    std::vector<std::string> Board() const;
    // Steps the machine to the state; the placement and booster checks need Ready.
    void EnterState(EMachineState state);
    SlotItem* Slot(int row, int col) const;
    DiceItem* FreeDice(int number);

    ScriptedRandom random;
    std::unique_ptr<ScopedRandom> scopedRandom;
    BoardController* controller = nullptr;

private:
    std::unique_ptr<BoardController> owned_;
};

}  // namespace quell::testing
