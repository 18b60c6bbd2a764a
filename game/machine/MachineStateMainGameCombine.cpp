/*
 * Resolves merges in a chain, then chooses where the main round goes. Check starts a job for one
 * match, and the job's completion leads through OnMergeFinished back to Check until nothing is
 * left. AfterCheck then reads the results, may pause for the record page, and GoToNextState
 * requests the switch.
 */
#include "game/machine/MachineStateMainGameCombine.h"

#include <memory>

#include "core/log/LogManager.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceCombineMasterJob.h"
#include "game/rules/GameGraphic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// The new-record page is worth showing only above this best score.
constexpr int kNewRecordMinScore = 800;
constexpr float kNewRecordShowTime = 2.5f;

}  // namespace

MachineStateMainGameCombine::MachineStateMainGameCombine(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameCombine::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    if (!logic || !logic->MatchLogic() || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to merge on");
        return;
    }
    Check(ReadFlag(userData));
}

// The search runs even for a forced line; the flag only lets a match set up beforehand proceed
// when the search finds nothing.
void MachineStateMainGameCombine::Check(bool forceLine) {
    CombineLogic& matchLogic = *logic->MatchLogic();
    const bool found = matchLogic.HandleCheckMatchListOnce();
    // A forced line without a match set up has nothing to merge.
    if ((forceLine || found) && matchLogic.GetCurrentMatchSet()) {
        // Counts the merges of the current chain: 1, then 2, and back to 0 when a pass finds no
        // match.
        ++logic->lines;
        ++logic->Recorder()->mergeNum;
        auto job = std::make_shared<DiceCombineMasterJob>(matchLogic);
        // The job may finish after this state is gone, so the lifetime token is tested before any
        // member is touched. The cast holds because the handler is attached only to this master
        // job.
        job->JobCompleteEvent.Add([this, alive = Lifetime()](DependentJob& done) {
            if (!alive.expired()) OnMergeFinished(static_cast<const DiceCombineMasterJob&>(done));
        });
        job->Start();
        return;
    }

    logic->lines = 0;
    const std::vector<int>& next = logic->Recorder()->nextRandomNumbers;
    // Applies only to a preview of two or more numbers, such as {2, 3}, when no connected empty
    // cells remain. The same numbers are used for new dice, and the old preview is deleted before
    // the new one is bound.
    if (next.size() > 1 && !matchLogic.HasConnectEmptyDice()) {
        nextSlotItems.clear();
        for (int value : next) {
            // A dice that could not be created is left out, so the list can be shorter than the
            // numbers.
            if (DiceItem* dice = logic->CreateInDice(value)) nextSlotItems.push_back(dice);
        }
        logic->DeleteNextHandDices();
        logic->PlayNextDiceFlyInEffect(nextSlotItems);
        logic->BindNextHandDices(nextSlotItems);
    }
    AfterCheck();
}

void MachineStateMainGameCombine::OnMergeFinished(const DiceCombineMasterJob& job) {
    if (GameGraphic* graphic = logic->Graphic()) {
        for (const SlotItem* slot : job.mergeItems) {
            if (slot) graphic->RemoveDiceItem(slot->row, slot->col);
        }
    }
    // A counter above zero asks for another pass, which is never forced.
    if (logic->MatchLogic()->CheckCounter() <= 0) {
        AfterCheck();
    } else {
        Check(false);
    }
}

void MachineStateMainGameCombine::AfterCheck() {
    GameRecorder& recorder = *logic->Recorder();
    const bool recordBroke = recorder.RecordBroke;
    const int highestScore = ChallengeManager::Instance().GetHighestScoreRecord();
    AchievementManager& achievements = AchievementManager::Instance();
    // Both results are taken once here and carried by value, so the record page's delay cannot
    // change them.
    const bool scoreReached = achievements.IsScoreReached();
    const bool gemReached = achievements.IsDiamondReached();

    GameControllerNormal* controller = gameController();
    if (controller && controller->InGuide()) controller->TryNextGuide(EGuideType::PutDice);

    // A best score of exactly 800 does not qualify, 801 does. The play count stays at 0 after the
    // guide round until MachineStateMainGameInit counts a fresh one.
    if (highestScore > kNewRecordMinScore && recordBroke && DotManager::Instance().TotalMainPlayCount() > 0 &&
        !recorder.ShowRecordBroken && !logic->InGuide()) {
        // Set before the page opens, so later merges of this round skip it.
        recorder.ShowRecordBroken = true;
        UIPageManager::Instance().OpenPage("NewRecordPanel", highestScore);
        DelayCall(kNewRecordShowTime,
                  [this, scoreReached, gemReached] { GoToNextState(scoreReached, gemReached); });
    } else {
        GoToNextState(scoreReached, gemReached);
    }
}

void MachineStateMainGameCombine::GoToNextState(bool scoreReached, bool gemReached) {
    // A full board ends the round, even when the same placement reached a target.
    EMachineState next = EMachineState::Prepare;
    if (!logic->MatchLogic()->HasEmptyDice()) {
        next = EMachineState::GameOver;
    } else if (scoreReached) {
        // When score and gem targets are both reached, the score wins and only ReachShow is
        // requested here.
        next = EMachineState::ReachShow;
    } else if (gemReached) {
        next = EMachineState::UnlockGem;
    }
    NextFrameCall([this, next] { machine().SwitchState(next); });
}

}  // namespace quell
