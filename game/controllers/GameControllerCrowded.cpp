/*
 * Deals a preset crowded board and the pieces that follow it. GetRandomArray picks the layout by
 * shape id and rolls its random cells, and ResetArray puts the result on the board.
 * GetRandomHandDices then chooses between a pair and a single die, and their values come from
 * GetRandomNumber, where the flag shouldGetAlreadyRamdomDice turns one draw after a reset into a
 * repeat of a value on the board. InitPanel has to run before the layout is chosen, because the
 * shape id of the record it fetches goes before the day's id.
 */
#include "game/controllers/GameControllerCrowded.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/random/SharedRandom.h"
#include "data/records/RecordControllerCrowded.h"
#include "game/board/DiceItem.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineCrowdedFsmController.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "meta/achievements/AchievementManager.h"

namespace quell {

namespace {

// Five rows of five cells, row 0 first: a digit is a die, "r" a random die.
GameControllerNormal::IntGrid Layout(const std::array<std::string_view, 5>& rows) {
    GameControllerNormal::IntGrid grid;
    for (std::string_view row : rows) {
        std::vector<int> cells;
        // "0r00r" becomes 0, -1, 0, 0, -1. The -1 has to be rolled before the grid reaches
        // ResetByArray, which skips values of 0 and below as empty cells.
        for (char c : row) cells.push_back(c == 'r' ? -1 : c - '0');
        grid.push_back(std::move(cells));
    }
    return grid;
}

}  // namespace

const std::vector<GameControllerNormal::IntGrid>& GameControllerCrowded::array2Ds() {
    // Shape ids count from 1 into this list, so id 3 is the layout that begins with "0rrrr".
    // Changing the order changes the board that a recorded id stands for.
    static const std::vector<IntGrid> layouts = {
        Layout({"00200", "03030", "32323", "03030", "00200"}),
        Layout({"35353", "00000", "35353", "00000", "35353"}),
        Layout({"0rrrr", "0r00r", "rr00r", "rr0rr", "000rr"}),
        Layout({"53035", "30003", "53035", "30003", "53035"}),
        Layout({"10101", "00400", "14141", "00400", "10101"}),
        Layout({"rr00r", "rr0r0", "00r00", "0r0rr", "r00rr"}),
        Layout({"41014", "14041", "41014", "14041", "41014"}),
    };
    return layouts;
}

void GameControllerCrowded::OnGameInit() {
    AchievementManager::Instance().ResetScore();
    GameControllerNormal::OnGameInit();
}

void GameControllerCrowded::InitFSM() {
    auto machine = std::make_unique<MachineCrowdedFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerCrowded::InitPanel() {
    GameControllerNormal::InitPanel();
    recordCrowded = mRecorder ? mRecorder->GetRecordController<RecordControllerCrowded>() : nullptr;
    randomness = (recordCrowded ? recordCrowded->GetShapeId() : s_ShapeId) - 1;
    shouldGetAlreadyRamdomDice = true;
}

void GameControllerCrowded::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

void GameControllerCrowded::ResetGame() {
    GameControllerNormal::ResetGame();
    shouldGetAlreadyRamdomDice = true;
}

void GameControllerCrowded::ResetArray() {
    ResetByArray(GetRandomArray(), nullptr);
}

GameControllerNormal::IntGrid GameControllerCrowded::GetRandomArray() {
    const int count = static_cast<int>(array2Ds().size());
    int index = (recordCrowded ? recordCrowded->GetShapeId() : s_ShapeId) - 1;
    // A shape id from an older table or a damaged record starts on the first layout.
    if (index < 0 || index >= count) index = 0;
    // Set after the range check, so GetShapeType reports the layout in play: index 2 is reported
    // as 3.
    randomness = index;
    // A copy, so the rolled values stay out of the shared table and the next call rolls its random
    // cells anew.
    IntGrid layout = array2Ds()[static_cast<std::size_t>(index)];
    for (auto& row : layout) {
        for (int& cell : row) {
            if (cell < 0) cell = SharedRandom::Get().Range(1, MachineDefine::MAX_RANDOM_NUMBER + 1);
        }
    }
    return layout;
}

std::vector<int> GameControllerCrowded::GetRandomHandDices() {
    // A pair needs connected empty cells and a highest die of at least 2, as its two values must
    // differ.
    const bool pairFits = matchLogic && matchLogic->HasConnectEmptyDice() && GetMaxNumber() >= 2;
    // Three single dice in a row force a pair; before that the odds are about even. Singles dealt
    // for lack of room count as well, so a pair can be due as soon as one fits.
    if (pairFits && (singleDiceCounter > 2 || SharedRandom::Get().Range(0.0f, 1.0f) >= 0.5f)) {
        singleDiceCounter = 0;
        return GetRandomNumbers();
    }
    singleDiceCounter += 1;
    return {GetRandomNumber()};
}

int GameControllerCrowded::GetRandomNumber() {
    if (shouldGetAlreadyRamdomDice) {
        // Cleared before the draw, so just one die repeats the board. In a pair that is the first
        // one, and the second is an ordinary draw.
        shouldGetAlreadyRamdomDice = false;
        return GetRandomAlreadyExitsDices();
    }
    return BaseGameController::GetRandomNumber();
}

std::vector<int> GameControllerCrowded::GetRandomNumbers() {
    const int a = GetRandomNumber();
    // Bounded like the main game's draw, so a generator stuck on one value cannot hold the frame.
    constexpr int kMaxRedraws = 64;
    int b = GetRandomNumber();
    for (int tries = 1; b == a && tries < kMaxRedraws; ++tries) b = GetRandomNumber();
    // Gives a value that differs from a: with a highest die of 3, a = 3 gives 1 and a = 2 gives 3.
    // The divisor is held at 2 or more, since 1 would turn a = 1 into 1 again and 0 cannot divide.
    if (b == a) b = a % std::max(2, std::min(GetMaxNumber(), MachineDefine::MAX_RANDOM_NUMBER)) + 1;
    return {a, b};
}

int GameControllerCrowded::GetRandomAlreadyExitsDices() {
    // Each die adds its own entry, so a value lying on three dice is three times as likely as one
    // lying on a single die.
    std::vector<int> values;
    if (mGraphic) {
        for (const DiceItem* dice : mGraphic->UsedDices())
            if (dice->number > 0) values.push_back(dice->number);
    }
    // A restored board can be empty: the draw is then the main game's.
    if (values.empty()) return BaseGameController::GetRandomNumber();
    return values[static_cast<std::size_t>(SharedRandom::Get().Range(0, static_cast<int>(values.size())))];
}

}  // namespace quell
