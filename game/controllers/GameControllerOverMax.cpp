/*
 * Runs a round in which no die tops out and the target value comes from the daily challenge data.
 * InitFSM installs the state machine, and OnGameStart sends it to Init before resetting the game.
 * ResetArray picks one of the fixed layouts to suit the target, keeps its index in PreMapIndex and
 * passes a copy to ResetByArray, so the shared layouts stay unchanged.
 */
#include "game/controllers/GameControllerOverMax.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/random/SharedRandom.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineOverMaxFsmController.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

// The dice value of the smallest over-max challenge, used while no challenge is known.
constexpr int kDefaultTarget = 7;

// Each character becomes its digit, so '5' gives 5 and '0' an empty cell; a '-' would give -3,
// which ResetArray turns into a random die.
GameControllerNormal::IntGrid Layout(const std::array<std::string_view, 5>& rows) {
    GameControllerNormal::IntGrid grid;
    for (std::string_view row : rows) {
        std::vector<int> cells;
        for (char c : row) cells.push_back(c - '0');
        grid.push_back(std::move(cells));
    }
    return grid;
}

}  // namespace

const std::vector<GameControllerNormal::IntGrid>& GameControllerOverMax::PRE_MAP() {
    static const std::vector<IntGrid> layouts = {
        Layout({"00000", "00000", "50505", "00000", "00000"}),
        Layout({"55555", "50505", "55055", "50505", "55555"}),
        Layout({"00000", "50000", "00700", "00005", "00000"}),
    };
    return layouts;
}

void GameControllerOverMax::InitFSM() {
    auto machine = std::make_unique<MachineOverMaxFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerOverMax::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

bool GameControllerOverMax::IsMaxNumber(const DiceItem* /*dice*/) const {
    return false;
}

int GameControllerOverMax::TargetValue() {
    const DailyChallengeManager& daily = DailyChallengeManager::Instance();
    const std::optional<DailyData> data = daily.GetDailyData(daily.NowOverMaxIndex);
    return data ? static_cast<int>(data->maxValue) : kDefaultTarget;
}

// Range leaves out its upper bound: target 7 draws index 0 or 1, target 8 draws 0 to 2. The layout
// with the 7 must therefore stay last in PRE_MAP.
void GameControllerOverMax::ResetArray() {
    // The layout with a 7 on the board only serves targets above 7.
    PreMapIndex = SharedRandom::Get().Range(0, TargetValue() > 7 ? 3 : 2);
    IntGrid layout = PRE_MAP()[static_cast<std::size_t>(PreMapIndex)];
    for (auto& row : layout) {
        for (int& cell : row) {
            if (cell < 0) cell = SharedRandom::Get().Range(1, MachineDefine::MAX_RANDOM_NUMBER + 1);
        }
    }
    ResetByArray(layout, nullptr);
}

}  // namespace quell
