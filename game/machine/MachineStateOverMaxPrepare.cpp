#include "game/machine/MachineStateOverMaxPrepare.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/jobs/DependentJob.h"
#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceFlyinJob.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/rules/MatchResult.h"

namespace quell {

namespace {

// The layout whose first piece is always a single 5.
constexpr int kFiveFirstLayout = 1;

}  // namespace

MachineStateOverMaxPrepare::MachineStateOverMaxPrepare(EMachineState stateType, MachineFsmController& machine)
    : MachineStateBase(stateType, machine) {}

GameControllerOverMax* MachineStateOverMaxPrepare::overMaxController() const {
    return dynamic_cast<GameControllerOverMax*>(logic);
}

void MachineStateOverMaxPrepare::Enter(const std::any& userData) {
    MachineStateBase::Enter(userData);
    isReset = ReadFlag(userData);
    GameControllerOverMax* controller = overMaxController();
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no over-max round to deal for");
        return;
    }
    const bool restored = isReset;
    if (controller->GetHandDicesCount() > 0) {
        NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Ready, restored); });
        return;
    }
    if (auto pending = dealing_.lock(); pending && !pending->hasCompleted()) return;
    HandDices();
    GameRecorder& recorder = *controller->Recorder();
    auto job = std::make_shared<DiceFlyinJob>(recorder.randomNumbers, recorder.nextRandomNumbers);
    dealing_ = job;
    job->JobCompleteEvent.Add([ready = Guarded([this, restored] {
                                   machine().SwitchState(EMachineState::Ready, restored);
                               })](DependentJob&) { ready(); });
    job->Start();
    if (MachinePanelX* panel = controller->MachinePanel())
        panel->SetTargetSliderMaxValue(1, GameType::Mini_OverMax);
}

void MachineStateOverMaxPrepare::HandDices() {
    GameControllerOverMax& controller = *overMaxController();
    GameRecorder& recorder = *controller.Recorder();
    if (isReset) {
        if (recorder.randomNumbers.empty()) {
            recorder.randomNumbers = controller.GetRandomHandDices();
            recorder.nextRandomNumbers = controller.GetRandomHandDices();
        }
        return;
    }
    if (recorder.randomNumbers.empty()) {
        recorder.randomNumbers = controller.GetRandomHandDices();
        recorder.nextRandomNumbers = controller.GetRandomHandDices();
        if (controller.PreMapIndex == kFiveFirstLayout) recorder.randomNumbers = {5};
        return;
    }

    recorder.randomNumbers = recorder.nextRandomNumbers;
    DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance();
    bool had = false;
    MatchResult result = MatchResult::Empty();
    if (difficulty) {
        difficulty->RefreshHandDices();
        had = difficulty->HasResult();
        result = difficulty->Result();
    }
    if (result != MatchResult::Empty())
        LoomFramework::LogManager::Log(
            fmt::format("<color=#E1FFFF>{0}</color>{1}", "match ", result.ToString()));
    std::optional<std::vector<int>> next = controller.TryRefreshHandDicesByMatchResult(result);
    if (!next) {
        if (had) difficulty->Reject();
        next = controller.GetRandomHandDices();
    } else if (had) {
        difficulty->Continue();
    }
    recorder.nextRandomNumbers = *next;
    if (recorder.randomNumbers.size() > 1 && controller.MatchLogic() &&
        !controller.MatchLogic()->HasConnectEmptyDice())
        recorder.randomNumbers = controller.GetRandomHandDices();
}

}  // namespace quell
