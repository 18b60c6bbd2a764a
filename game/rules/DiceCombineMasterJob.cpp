/*
 * Turns the match held by the merge logic into a set of jobs: the merge itself, the score flight
 * and any bonus flights. Everything happens in the constructor, which also records the merge size,
 * queues the center for another check and advances the placement's score. A match must therefore
 * be set before construction, and it is released by the end of it.
 */
#include "game/rules/DiceCombineMasterJob.h"

#include <algorithm>
#include <memory>

#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceCombineJob.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/ScoreFlyJob.h"
#include "game/rules/SlotFlyJob.h"

namespace quell {
namespace {

bool IsFrozenAt(const GameGraphic* graphic, const SlotItem* slot) {
    if (!graphic || !slot) return false;
    const DiceItem* dice = graphic->GetDiceItem(slot->row, slot->col);
    return dice && dice->isFrozen;
}

}  // namespace

DiceCombineMasterJob::DiceCombineMasterJob(CombineLogic& combineLogic)
    : BaseMachineMasterJob(NAME), combineLogic(combineLogic) {
    // Has to come first, because scoring further down releases the match these slots are read
    // from.
    combineLogic.GetMergeResults(centerItem, mergeItems);
    BaseGameController* controller = gameController();
    // The center is not in mergeItems, so two merging slots make a merge of 3.
    const int slotCount = static_cast<int>(mergeItems.size()) + 1;
    if (controller) controller->RecordOneRoundMerge(controller->GetOneRoundMergeRecord() + slotCount);
    // The center's new value may complete another group. A match set directly, without the check
    // list, gets its center queued here too.
    if (centerItem) combineLogic.AddCheckSlot(centerItem);
    if (const MatchSet* match = combineLogic.GetCurrentMatchSet();
        match && match->matchNumber == MachineDefine::COLLECT_NUMBER) {
        // Counts the whole group, center included, and must be read before the score call.
        CollectedNum = match->GetLength();
    }
    const int score = combineLogic.GenerateCurrentHandleScore();
    const int level = controller ? controller->lines : 0;

    AddDependency(std::make_shared<DiceCombineJob>(mergeItems, centerItem));
    AddDependency(
        std::make_shared<ScoreFlyJob>(centerItem, score, level, static_cast<int>(mergeItems.size())));

    // One bonus per merge, and a gem anywhere in the group wins over a merge into a 6.
    const GameGraphic* graphic = combineLogic.graphic();
    // Frozen dice are looked for now, as DiceCombineJob changes the board only once it executes.
    const bool gemFound = IsFrozenAt(graphic, centerItem) ||
                          std::any_of(mergeItems.begin(), mergeItems.end(),
                                      [graphic](const SlotItem* slot) { return IsFrozenAt(graphic, slot); });
    if (gemFound) {
        AddDependency(std::make_shared<GemScoreFlyJob>(centerItem));
    } else if (centerItem && centerItem->number == MachineDefine::MAX_DICE_POINTS) {
        AddDependency(std::make_shared<FullScoreFlyJob>(0.0f, centerItem));
    }
    // Independent of the bonus choice above, so a collecting merge can have both flights.
    if (CollectedNum > 0) AddDependency(std::make_shared<EmojiFlyJob>(centerItem));
}

}  // namespace quell
