/*
 * Makes sure there is a piece in hand, then moves to Ready. A hand that already holds pieces goes
 * on after one frame; otherwise HandDices draws the numbers and StartDeal gets the recorder
 * holding them, with the switch as its callback.
 */
#include "game/machine/MachineStateOverMaxPrepare.h"

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/machine/MachineDealSteps.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

namespace {

// The layout whose first piece is always a single 5.
constexpr int kFiveFirstLayout = 1;

}  // namespace

MachineStateOverMaxPrepare::MachineStateOverMaxPrepare(EMachineState stateType, MachineFsmController& machine)
    : MachineStateBase(stateType, machine) {}

// Null when logic is null or belongs to another mode, so callers have to test it.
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
    // Copied so the delayed switches pass on this entry's flag, even if isReset changes meanwhile.
    const bool restored = isReset;
    if (controller->GetHandDicesCount() > 0) {
        NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Ready, restored); });
        return;
    }
    // A deal under way already carries its own switch to Ready; a second one would draw again.
    if (DealSteps::IsDealing(dealing_)) return;
    HandDices();
    DealSteps::StartDeal(dealing_, *controller->Recorder(), Guarded([this, restored] {
                             machine().SwitchState(EMachineState::Ready, restored);
                         }));
    if (MachinePanelX* panel = controller->MachinePanel())
        panel->SetTargetSliderMaxValue(1, GameType::Mini_OverMax);
}

void MachineStateOverMaxPrepare::HandDices() {
    // Dereferenced without a test, so call this only after Enter's checks.
    GameControllerOverMax& controller = *overMaxController();
    // No preview line in the log here.
    if (DealSteps::DrawHand(controller, isReset, false) == DealSteps::Draw::First &&
        controller.PreMapIndex == kFiveFirstLayout)
        controller.Recorder()->randomNumbers = {5};
}

}  // namespace quell
