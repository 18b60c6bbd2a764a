/*
 * Starts the guide round: the record is read, the game reset, the difficulty set and the guide
 * started, with Prepare following after a very short delay. In the meantime Enter puts the play
 * counters back to zero.
 */
#include "game/machine/MachineStateMainGameGuideInit.h"

#include "core/log/LogManager.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineStateBoard.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "services/analytics/DotManager.h"

namespace quell {

MachineStateMainGameGuideInit::MachineStateMainGameGuideInit(EMachineState stateType,
                                                             MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameGuideInit::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    GameControllerNormal* controller = gameController();
    // Returns before the counters are touched, so they keep their values when there is no
    // main-game round.
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no main-game round to start");
        return;
    }
    GameRecorder& recorder = *controller->Recorder();
    recorder.Read();
    // Unlike MachineStateMainGameInit, no saved round is put back after the read.
    controller->ResetGame();
    recorder.CalculateEasyNumber();
    // None once the application has begun to quit.
    if (DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance())
        difficulty->Reset(recorder.easyLevel);
    ShowRoundScores(controller->MachinePanel(), false);
    controller->StartGuide();
    DelayCall(0.01f, [this] { machine().SwitchState(EMachineState::Prepare); });

    // The guide round is not counted as a played round.
    DotManager& dots = DotManager::Instance();
    // From zero, the first fresh round in MachineStateMainGameInit becomes play number 1.
    // NotifyPlayCount comes last, once all three counters are set.
    dots.SetTotalPlayCount(0);
    dots.SetTotalMainPlayCount(0);
    UserDataManager::Instance().SetTodayPlayCount(0);
    dots.NotifyPlayCount();
}

}  // namespace quell
