/*
 * Has the controller reset its game, then sends the machine to Init one frame later, without a
 * restored flag.
 */
#include "game/machine/MachineStateMainGameReset.h"

#include "core/log/LogManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineFsmController.h"

namespace quell {

MachineStateMainGameReset::MachineStateMainGameReset(EMachineState stateType, MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameReset::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    // Without a controller the state logs and stays put, since no switch is scheduled.
    if (!logic) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to reset");
        return;
    }
    logic->ResetGame();
    NextFrameCall([this] { machine().SwitchState(EMachineState::Init); });
}

}  // namespace quell
