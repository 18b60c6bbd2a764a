#pragma once

#include <array>

#include "data/types/EPropType.h"
#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Waits for the player; the only state in which the board takes touches. Saves the round, may
// offer the rate page or a booster, and hints the hammer when the board stays nearly full.
class MachineStateMainGameReady : public MachineStateMainGameBase {
public:
    MachineStateMainGameReady(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
    void Leave() override;

    MachineFsmController& fsmController;
    bool isReset = false;
    // Consecutive entries with at most nine empty slots.
    int _diceOver15Rounds = 0;
    // The boosters a fresh round may offer, in this order.
    std::array<EPropType, 4> checkPropTypes;

private:
    // The booster offer of a fresh round, unless the rate page just opened.
    void TryOfferProp(bool rateOpened);
};

}  // namespace quell
