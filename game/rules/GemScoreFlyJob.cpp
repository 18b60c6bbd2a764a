/*
 * Runs a merge's gem bonus as a chain of two timers: the shake plays at once, the score effect a
 * second later, and success is marked half a second after that, 1.5 seconds in all. Both timers
 * share one handle, so cleaning removes whichever was set last.
 */
#include "game/rules/GemScoreFlyJob.h"

#include "core/async/AsyncProcessorManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"

namespace quell {

GemScoreFlyJob::GemScoreFlyJob(SlotItem* targetItem) : BaseMachineJob(NAME), targetItem(targetItem) {}

void GemScoreFlyJob::ExecuteJob() {
    if (BaseGameController* controller = gameController()) controller->PlayGemShakeEffect(targetItem);
    timer = AsyncProcessorManager::AddTimeProcessor(
        FLY_DELAY_TIME, [job = shared_from_this()] { static_cast<GemScoreFlyJob&>(*job).Fly(); });
}

void GemScoreFlyJob::Fly() {
    if (BaseGameController* controller = gameController())
        controller->PlayGemScoreEffect(targetItem, MachineDefine::GEM_SCORE);
    timer = AsyncProcessorManager::AddTimeProcessor(COMPLETE_DELAY_TIME,
                                                    [job = shared_from_this()] { job->MarkJobSuccess(); });
}

void GemScoreFlyJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

}  // namespace quell
