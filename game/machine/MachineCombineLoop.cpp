/*
 * Merges matches one after another as a chain of callbacks, not as a blocking loop. Check starts a
 * merge job and returns; the job's completion leads to OnMergeFinished, which either checks again
 * or ends the run through the state's end check. Run must come first, since it sets the round and
 * the lifetime token the later steps rely on.
 */
#include "game/machine/MachineCombineLoop.h"

#include "core/log/LogManager.h"
#include "game/board/SlotItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceCombineMasterJob.h"
#include "game/rules/GameGraphic.h"

namespace quell {

MachineCombineLoop::MachineCombineLoop(MergeHook onMerged, AfterCheck afterCheck)
    : onMerged_(std::move(onMerged)), afterCheck_(std::move(afterCheck)) {}

void MachineCombineLoop::Run(BaseGameController& logic, bool forceLine, std::weak_ptr<int> lifetime) {
    if (!logic.MatchLogic() || !logic.Recorder()) {
        LoomFramework::LogManager::LogError("MachineCombineLoop: no round to merge on");
        return;
    }
    logic_ = &logic;
    lifetime_ = std::move(lifetime);
    Check(forceLine);
}

void MachineCombineLoop::Check(bool forceLine) {
    CombineLogic& matchLogic = *logic_->MatchLogic();
    // The search is a statement of its own so that it also runs for a forced line; inside the
    // condition below, forceLine would short-circuit it away.
    const bool found = matchLogic.HandleCheckMatchListOnce();
    // A forced line without a match set up has nothing to merge.
    if ((forceLine || found) && matchLogic.GetCurrentMatchSet()) {
        // lines counts the merges of the current chain and returns to 0 when a check finds nothing
        // more, while mergeNum goes on adding up in the round's record.
        ++logic_->lines;
        ++logic_->Recorder()->mergeNum;
        auto job = std::make_shared<DiceCombineMasterJob>(matchLogic);
        // The job can finish after the state that owns this loop is gone. The token is therefore
        // tested before anything is reached through the captured this.
        job->JobCompleteEvent.Add([this, alive = lifetime_](DependentJob& done) {
            if (!alive.expired()) OnMergeFinished(static_cast<const DiceCombineMasterJob&>(done));
        });
        job->Start();
        return;
    }

    logic_->lines = 0;
    const std::vector<int>& next = logic_->Recorder()->nextRandomNumbers;
    // Concerns a preview of two dice; a single die skips it. The dice are rebuilt from the
    // recorded values, so the player sees the same numbers dealt again and the record is
    // untouched.
    if (next.size() > 1 && !matchLogic.HasConnectEmptyDice()) {
        nextSlotItems.clear();
        for (int value : next) {
            if (DiceItem* dice = logic_->CreateInDice(value)) nextSlotItems.push_back(dice);
        }
        logic_->DeleteNextHandDices();
        logic_->PlayNextDiceFlyInEffect(nextSlotItems);
        logic_->BindNextHandDices(nextSlotItems);
    }
    if (afterCheck_) afterCheck_();
}

void MachineCombineLoop::OnMergeFinished(const DiceCombineMasterJob& job) {
    // The merged dice leave the graphic before the hook runs, so onMerged_ sees the board without
    // them.
    if (GameGraphic* graphic = logic_->Graphic()) {
        for (const SlotItem* slot : job.mergeItems) {
            if (slot) graphic->RemoveDiceItem(slot->row, slot->col);
        }
    }
    if (onMerged_) onMerged_(job);
    // A counter of 0 or less ends the run without another search, so the preview step in Check is
    // passed over as well.
    if (logic_->MatchLogic()->CheckCounter() <= 0) {
        if (afterCheck_) afterCheck_();
    } else {
        Check(false);
    }
}

}  // namespace quell
