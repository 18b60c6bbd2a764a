/*
 * Credits a merge's score after a short wait and then ends the job: the first timer fires at 0.35
 * seconds and runs ShowScore, the second marks success 0.1 seconds later. Both use the same
 * handle, so cleaning removes the one set last.
 */
#include "game/rules/ScoreFlyJob.h"

#include "core/async/AsyncProcessorManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"

namespace quell {

ScoreFlyJob::ScoreFlyJob(SlotItem* slotItem, int score, int level, int numbers)
    : BaseMachineJob(NAME), score(score), slotItem(slotItem), level(level), numbers(numbers) {}

void ScoreFlyJob::ExecuteJob() {
    timer = AsyncProcessorManager::AddTimeProcessor(SHOW_DELAY_TIME, [job = shared_from_this()] {
        auto& self = static_cast<ScoreFlyJob&>(*job);
        self.ShowScore();
        self.timer = AsyncProcessorManager::AddTimeProcessor(DELAY_TIME, [job] { job->MarkJobSuccess(); });
    });
}

void ScoreFlyJob::ShowScore() {
    BaseGameController* controller = gameController();
    // Without a controller nothing is credited, yet the job still succeeds, since the caller sets
    // the second timer regardless.
    if (!controller) return;
    controller->AddScore(score, false);
    // Level 1 with numbers 3 shows as 6, level 1 with numbers 2 stays 1, and level 2 is kept
    // whatever the count.
    const int effectLevel = level == 1 && numbers > 2 ? BIG_MERGE_LEVEL : level;
    controller->PlayScoreEffect(slotItem, effectLevel, score);
    const GameType type = controller->gameType();
    if (type == GameType::Mini_Shape || type == GameType::Mini_TimeLimit || type == GameType::Mini_Crowded) {
        if (MachinePanelX* panel = controller->Panel())
            panel->SetTargetSliderValue(controller->CurrentScore(), type);
    } else {
        controller->PlayRewardSliderEffect(controller->GenerateRewardValue());
    }
}

void ScoreFlyJob::CleanJob() {
    AsyncProcessorManager::RemoveProcessor(timer);
}

}  // namespace quell
