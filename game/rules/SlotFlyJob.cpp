/*
 * Drives the flights from a merged slot through one timer chain: optional delay, shake, flight,
 * success. The subclasses supply only a name, timings and two effect functions, and have no
 * control flow of their own. Each stage stores the next timer in the same handle, so CleanJob
 * removes the most recent one.
 */
#include "game/rules/SlotFlyJob.h"

#include <utility>

#include "core/async/AsyncProcessorManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"

namespace quell {

SlotFlyJob::SlotFlyJob(std::string name, SlotItem* targetItem, float delay, Steps steps)
    : BaseMachineJob(std::move(name)), targetItem(targetItem), delay(delay), steps_(steps) {}

void SlotFlyJob::ExecuteJob() {
    // A delay of zero or less plays the shake within this call. With a delay of 0.5, a full score
    // flight shakes at 0.5 seconds, flies at 1.5 and succeeds at 2.0.
    if (delay > 0.0f) {
        // The callback holds a shared_ptr to the job, keeping it alive through the wait;
        // shared_from_this needs the job to be owned by a shared_ptr already.
        timer = AsyncProcessorManager::AddTimeProcessor(
            delay, [job = shared_from_this()] { static_cast<SlotFlyJob&>(*job).Shake(); });
    } else {
        Shake();
    }
}

void SlotFlyJob::Shake() {
    Play(steps_.shake);
    timer = AsyncProcessorManager::AddTimeProcessor(
        steps_.flyDelay, [job = shared_from_this()] { static_cast<SlotFlyJob&>(*job).Fly(); });
}

void SlotFlyJob::Fly() {
    Play(steps_.fly);
    timer = AsyncProcessorManager::AddTimeProcessor(steps_.completeDelay,
                                                    [job = shared_from_this()] { job->MarkJobSuccess(); });
}

void SlotFlyJob::Play(Effect effect) {
    // A replaced round's job only runs out its time.
    if (BaseGameController* controller = gameController(); controller && effect)
        effect(*controller, targetItem);
}

void SlotFlyJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of Effect;
// controller and slot therefore arrive as arguments.
FullScoreFlyJob::FullScoreFlyJob(float delay, SlotItem* targetItem)
    : SlotFlyJob(
          NAME, targetItem, delay,
          {FLY_DELAY_TIME, COMPLETE_DELAY_TIME,
           [](BaseGameController& controller, SlotItem* slot) { controller.PlayFullShakeEffect(slot); },
           [](BaseGameController& controller, SlotItem* slot) {
               controller.PlayFullScoreEffect(slot, MachineDefine::GEM_FULL_SCORE);
           }}) {}

GemScoreFlyJob::GemScoreFlyJob(SlotItem* targetItem)
    : SlotFlyJob(NAME, targetItem, 0.0f,
                 {FLY_DELAY_TIME, COMPLETE_DELAY_TIME,
                  [](BaseGameController& controller, SlotItem* slot) { controller.PlayGemShakeEffect(slot); },
                  [](BaseGameController& controller, SlotItem* slot) {
                      controller.PlayGemScoreEffect(slot, MachineDefine::GEM_SCORE);
                  }}) {}

// Shakes at once, flies at 0.6 seconds and succeeds at 2.1, so here the longer wait follows the
// flight.
EmojiFlyJob::EmojiFlyJob(SlotItem* targetItem)
    : SlotFlyJob(NAME, targetItem, 0.0f,
                 {FLY_DELAY_TIME, COMPLETE_DELAY_TIME,
                  [](BaseGameController& controller, SlotItem* slot) { controller.PlayEmojiShake(slot); },
                  [](BaseGameController& controller, SlotItem* slot) { controller.PlayEmojiFly(slot); }}) {}

}  // namespace quell
