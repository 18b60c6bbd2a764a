/*
 * Sets up the shared challenge game-over; the position comes through a lambda, so it is looked up
 * when called and not when the state is built.
 */
#include "game/machine/MachineStateOverMaxGameOver.h"

#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

MachineStateOverMaxGameOver::MachineStateOverMaxGameOver(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateChallengeGameOver(
          stateType, machine, {[] { return DailyChallengeManager::Instance().NowOverMaxIndex; }, true}) {}

}  // namespace quell
