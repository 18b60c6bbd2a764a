/*
 * Hands the merging to loop_, whose completion callback, AfterCheck, picks the next state:
 * GameOver, GameWin or Prepare.
 */
#include "game/machine/MachineStateChainCombine.h"

#include "data/types/SealType.h"
#include "game/board/DiceItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"

namespace quell {

MachineStateChainCombine::MachineStateChainCombine(EMachineState stateType, MachineFsmController& machine)
    : MachineStateChainBase(stateType, machine), loop_({}, [this] { AfterCheck(); }) {}

void MachineStateChainCombine::Enter(const std::any& userData) {
    MachineStateChainBase::Enter(userData);
    if (logic) loop_.Run(*logic, ReadFlag(userData), Lifetime());
}

bool MachineStateChainCombine::CheckChainSuccess() const {
    const GameGraphic* graphic = logic ? logic->Graphic() : nullptr;
    if (!graphic) return false;
    // One sealed die settles the answer; with no dice in use the loop body never runs and the
    // result is true.
    for (const DiceItem* dice : graphic->UsedDices())
        if (dice->sealType != SealType::None) return false;
    return true;
}

void MachineStateChainCombine::AfterCheck() {
    // Waits a frame so that the switch is not requested from inside loop_'s own callback, and is
    // dropped if the state is destroyed meanwhile.
    NextFrameCall([this] {
        EMachineState next = EMachineState::Prepare;
        // A full board loses even when its last seal just broke.
        if (!logic->MatchLogic()->HasEmptyDice()) {
            next = EMachineState::GameOver;
        } else if (CheckChainSuccess()) {
            next = EMachineState::GameWin;
        }
        machine().SwitchState(next);
    });
}

}  // namespace quell
