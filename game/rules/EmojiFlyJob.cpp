/*
 * Runs a timed sequence: shake at once, flight after 0.6 seconds, success 1.5 seconds later, at
 * 2.1. One `timer` is enough, since a step starts the next timer after its own has fired.
 */
#include "game/rules/EmojiFlyJob.h"

#include "core/async/AsyncProcessorManager.h"
#include "game/controllers/BaseGameController.h"

namespace quell {

EmojiFlyJob::EmojiFlyJob(SlotItem* targetItem) : BaseMachineJob(NAME), targetItem(targetItem) {}

void EmojiFlyJob::ExecuteJob() {
    if (BaseGameController* controller = gameController()) controller->PlayEmojiShake(targetItem);
    // The captured shared pointer keeps the job alive while the timer waits.
    timer = AsyncProcessorManager::AddTimeProcessor(
        FLY_DELAY_TIME, [job = shared_from_this()] { static_cast<EmojiFlyJob&>(*job).Fly(); });
}

void EmojiFlyJob::Fly() {
    if (BaseGameController* controller = gameController()) controller->PlayEmojiFly(targetItem);
    timer = AsyncProcessorManager::AddTimeProcessor(COMPLETE_DELAY_TIME,
                                                    [job = shared_from_this()] { job->MarkJobSuccess(); });
}

void EmojiFlyJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

}  // namespace quell
