/*
 * Enter does its work in a fixed order: the rate page, the booster offer of a restarted round,
 * saving the round, the hammer hint, and last the ready event. The machine's IsRestartRound flag
 * decides whether the offer is considered, while the offer's cooldown and daily count live in
 * UserDataManager. Nothing here switches state; Leave only announces the exit with an event.
 */
#include "game/machine/MachineStateMainGameReady.h"

#include <vector>

#include "core/events/EventManager.h"
#include "core/tools/OrvelTools.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/panels/GetPropPanelData.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// The booster offer needs this many boosters used in all.
constexpr int kOfferPropsUsed = 15;
// Fresh rounds between two offers.
constexpr int kOfferCooldown = 2;
// The board counts as nearly full with this many empty slots or fewer...
constexpr int kNearlyFullEmptySlots = 9;
// ...and the hammer is hinted after this many such entries in a row.
constexpr int kHammerHintEntries = 3;

}  // namespace

MachineStateMainGameReady::MachineStateMainGameReady(EMachineState stateType, MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine),
      fsmController(machine),
      checkPropTypes{EPropType::Hammer, EPropType::Magnet, EPropType::NextDice, EPropType::Undo} {}

void MachineStateMainGameReady::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    isReset = ReadFlag(userData);
    UserDataManager& user = UserDataManager::Instance();
    bool rateOpened = false;
    if (user.CheckPopRatePanel()) {
        UIPageManager::Instance().OpenPage("RatePanel");
        rateOpened = true;
    }
    if (fsmController.IsRestartRound) {
        // Counted down before the offer is tried, even when the rate page blocks it. After an
        // offer sets 2, the next fresh round makes it 1 and offers nothing; the one after makes it
        // 0 and may offer again.
        if (user.NewGameRvPopCd() > 0) user.SetNewGameRvPopCd(user.NewGameRvPopCd() - 1);
        TryOfferProp(rateOpened);
    }
    // Cleared so that later entries in the same round neither shorten the cooldown nor offer
    // again.
    fsmController.IsRestartRound = false;

    if (logic && logic->Recorder()) logic->Recorder()->RecordDatas();
    if (logic && logic->Graphic()) {
        if (logic->Graphic()->CheckEmptyDiceNumber(kNearlyFullEmptySlots)) {
            // Restarting at 0 lets the hint repeat: a board that stays nearly full triggers it on
            // entries 3, 6 and 9. One roomier entry starts the count over.
            if (++_diceOver15Rounds == kHammerHintEntries) {
                _diceOver15Rounds = 0;
                EventManager::TriggerEvent("HAMMER_HINT");
            }
        } else {
            _diceOver15Rounds = 0;
        }
    }
    EventManager::TriggerEvent("ON_MACHINE_FSM_READY");
}

void MachineStateMainGameReady::TryOfferProp(bool rateOpened) {
    UserDataManager& user = UserDataManager::Instance();
    // 15 boosters used is still too few and 16 is enough. A daily count of 0 or 1 passes, so at
    // most two offers are made per count.
    if (rateOpened || ChallengeManager::Instance().GetTotalPropUsed() <= kOfferPropsUsed ||
        user.TodayNewGameRvPopCount() > 1 || user.NewGameRvPopCd() > 0) {
        return;
    }
    std::vector<EPropType> missing;
    std::vector<int> weights;
    for (EPropType type : checkPropTypes) {
        if (ItemsManager::Instance().GetCount(type) > 0) continue;
        missing.push_back(type);
        // Pushed together with missing, so an index drawn from the weights also picks the type.
        // With all four boosters out, the weights are 2, 1, 1, 1.
        weights.push_back(type == EPropType::Hammer ? 2 : 1);
    }
    if (missing.empty()) return;
    const int drawn = OrvelTools::GetRandomWithWeight(weights);
    // A draw outside the list ends without an offer and leaves the daily count and cooldown
    // untouched.
    if (drawn < 0 || drawn >= static_cast<int>(missing.size())) return;
    GetPropPanelData data;
    data.PropType = missing[static_cast<std::size_t>(drawn)];
    data.OpenSource = "new_game";
    UIPageManager::Instance().OpenPage("GetPropPanel", data);
    user.SetTodayNewGameRvPopCount(user.TodayNewGameRvPopCount() + 1);
    user.SetNewGameRvPopCd(kOfferCooldown);
}

void MachineStateMainGameReady::Leave() {
    EventManager::TriggerEvent("HANDLE_ANY_DICE");
}

}  // namespace quell
