/*
 * Starts one merge through the controller and reports success after a fixed delay.
 */
#include "game/rules/DiceCombineJob.h"

#include "core/async/AsyncProcessorManager.h"
#include "game/controllers/BaseGameController.h"

namespace quell {

DiceCombineJob::DiceCombineJob(std::vector<SlotItem*> slotItems, SlotItem* centerSlot)
    : BaseMachineJob(NAME), slotItems(std::move(slotItems)), centerSlot(centerSlot) {}

void DiceCombineJob::ExecuteJob() {
    if (BaseGameController* controller = gameController(); controller && centerSlot)
        controller->CombineDice(slotItems, centerSlot);
    // Started even when no merge was possible, so the job still finishes. The callback shares
    // ownership, keeping the job alive while the timer is pending.
    timer = AsyncProcessorManager::AddTimeProcessor(DELAY_TIME,
                                                    [job = shared_from_this()] { job->MarkJobSuccess(); });
}

void DiceCombineJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

}  // namespace quell
