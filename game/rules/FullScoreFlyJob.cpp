/*
 * Plays the full score bonus in timed steps and then reports success. With a delay of 0.5 the
 * shake comes at 0.5, the flight at 1.5 and the success at 2.0 seconds. `timer` is overwritten as
 * the steps advance, so CleanJob cancels the one that is pending.
 */
#include "game/rules/FullScoreFlyJob.h"

#include "core/async/AsyncProcessorManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"

namespace quell {

FullScoreFlyJob::FullScoreFlyJob(float delay, SlotItem* targetItem)
    : BaseMachineJob(NAME), targetItem(targetItem), delay(delay) {}

void FullScoreFlyJob::ExecuteJob() {
    // A closure because it runs either from a timer or directly; its shared pointer keeps the job
    // alive during the wait.
    auto shake = [job = shared_from_this()] {
        auto& self = static_cast<FullScoreFlyJob&>(*job);
        if (BaseGameController* controller = self.gameController())
            controller->PlayFullShakeEffect(self.targetItem);
        self.timer = AsyncProcessorManager::AddTimeProcessor(
            FLY_DELAY_TIME, [job] { static_cast<FullScoreFlyJob&>(*job).Fly(); });
    };
    if (delay > 0.0f) {
        timer = AsyncProcessorManager::AddTimeProcessor(delay, shake);
    } else {
        shake();
    }
}

void FullScoreFlyJob::Fly() {
    if (BaseGameController* controller = gameController())
        controller->PlayFullScoreEffect(targetItem, MachineDefine::GEM_FULL_SCORE);
    timer = AsyncProcessorManager::AddTimeProcessor(COMPLETE_DELAY_TIME,
                                                    [job = shared_from_this()] { job->MarkJobSuccess(); });
}

void FullScoreFlyJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

}  // namespace quell
