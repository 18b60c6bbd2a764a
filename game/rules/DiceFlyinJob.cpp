#include "game/rules/DiceFlyinJob.h"

#include "game/controllers/BaseGameController.h"

namespace quell {
namespace {

std::vector<DiceItem*> CreateDices(BaseGameController& controller, const std::vector<int>& numbers) {
    std::vector<DiceItem*> dices;
    for (int number : numbers) {
        if (DiceItem* dice = controller.CreateInDice(number)) dices.push_back(dice);
    }
    return dices;
}

}  // namespace

DiceFlyinJob::DiceFlyinJob(std::vector<int> diceNumbers, std::vector<int> nextNumbers)
    : BaseMachineJob(NAME), diceNumbers(std::move(diceNumbers)), nextNumbers(std::move(nextNumbers)) {}

void DiceFlyinJob::ExecuteJob() {
    // The preview is bound after MarkJobSuccess, which may let go of the last other owner.
    auto keep = shared_from_this();
    BaseGameController* controller = gameController();
    if (!controller) {
        MarkJobFailed("the round is gone");
        return;
    }
    slotItems = CreateDices(*controller, diceNumbers);
    nextSlotItems = CreateDices(*controller, nextNumbers);
    controller->DeleteNextHandDices();
    controller->PlayDiceFlyInEffect(slotItems);
    controller->BindHandDices(slotItems);
    MarkJobSuccess();
    // The listener may have moved the round on; the preview belongs to the same round only.
    if (BaseGameController* same = gameController()) {
        same->PlayNextDiceFlyInEffect(nextSlotItems);
        same->BindNextHandDices(nextSlotItems);
    }
}

}  // namespace quell
