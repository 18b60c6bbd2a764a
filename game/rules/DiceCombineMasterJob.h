#pragma once

#include <vector>

#include "game/machine/BaseMachineMasterJob.h"

namespace quell {

class CombineLogic;
class SlotItem;

// The job tree of one merge: the merge itself, its score and at most one bonus (a gem before a
// merge into a 6), plus the target flight of a collect merge. Built right after a match was found;
// it takes the match from the merge logic and scores it there.
class DiceCombineMasterJob : public BaseMachineMasterJob {
public:
    static constexpr const char* NAME = "DiceCombineMaster";

    explicit DiceCombineMasterJob(CombineLogic& combineLogic);

    SlotItem* centerItem = nullptr;
    std::vector<SlotItem*> mergeItems;
    int CollectedNum = 0;
    CombineLogic& combineLogic;
};

}  // namespace quell
