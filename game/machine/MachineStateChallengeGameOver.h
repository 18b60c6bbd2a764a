#pragma once

#include <any>

#include "game/machine/EMachineState.h"

namespace quell {

class MachineFsmController;

// What sets the game-overs of the challenges with a revival apart.
struct ChallengeGameOverRules {
    // The mode's daily-challenge position, read at the give-up.
    int (*poolPosition)() = nullptr;
    // A given-up round counts as a played challenge.
    bool recordsPlayed = true;
};

// The board is full: a revival while the round has one, else the game-over page. `Base` is the
// mode's state base.
template <class Base>
class MachineStateChallengeGameOver : public Base {
public:
    MachineStateChallengeGameOver(EMachineState stateType, MachineFsmController& machine,
                                  ChallengeGameOverRules rules);

    void Enter(const std::any& userData) override;

private:
    void OnRevival();
    void OnGiveUp();

    ChallengeGameOverRules rules_;
};

}  // namespace quell
