#include "game/machine/MachineStateMainGamePrepare.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceFlyinJob.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/rules/MatchResult.h"

namespace quell {

MachineStateMainGamePrepare::MachineStateMainGamePrepare(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGamePrepare::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    isReset = ReadFlag(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to deal for");
        return;
    }
    const bool restored = isReset;
    if (logic->GetHandDicesCount() > 0) {
        NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Ready, restored); });
        return;
    }
    // A second request (the guide's end right after a merge) can re-enter before the dice of the
    // first deal reach the hand; they count as dealt, and that job's end moves on to Ready.
    if (auto pending = dealing_.lock(); pending && !pending->hasCompleted()) return;
    HandDices();
    GameRecorder& recorder = *logic->Recorder();
    auto job = std::make_shared<DiceFlyinJob>(recorder.randomNumbers, recorder.nextRandomNumbers);
    dealing_ = job;
    job->JobCompleteEvent.Add([ready = Guarded([this, restored] {
                                   machine().SwitchState(EMachineState::Ready, restored);
                               })](DependentJob&) { ready(); });
    job->Start();
    if (MachinePanelX* panel = logic->Panel()) panel->RefreshScoreSlider();
}

void MachineStateMainGamePrepare::HandDices() {
    GameRecorder& recorder = *logic->Recorder();
    if (isReset) {
        if (recorder.randomNumbers.empty()) {
            recorder.randomNumbers = logic->GetRandomHandDices();
            recorder.nextRandomNumbers = logic->GetRandomHandDices();
        }
        return;
    }
    if (recorder.randomNumbers.empty()) {
        if (logic->InGuide()) {
            recorder.randomNumbers = {1};
            recorder.nextRandomNumbers = {1, 2};
        } else {
            recorder.randomNumbers = logic->GetRandomHandDices();
            recorder.nextRandomNumbers = logic->GetRandomHandDices();
        }
        return;
    }

    recorder.randomNumbers = recorder.nextRandomNumbers;
    // The regulation is gone once the application has begun to quit; the draw is random then.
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

    std::optional<std::vector<int>> next;
    if (GameControllerNormal* normal = gameController())
        next = normal->TryRefreshHandDicesByMatchResult(result);
    if (!next) {
        if (had) difficulty->Reject();
        next = logic->GetRandomHandDices();
    } else if (had) {
        difficulty->Continue();
    }
    std::string line = "NextDice:";
    for (int value : *next) line += std::to_string(value) + " ";
    LoomFramework::LogManager::Log(line);
    recorder.nextRandomNumbers = *next;

    // A pair that cannot be placed is drawn again rather than dealt.
    if (recorder.randomNumbers.size() > 1 && logic->MatchLogic() &&
        !logic->MatchLogic()->HasConnectEmptyDice())
        recorder.randomNumbers = logic->GetRandomHandDices();
}

}  // namespace quell
