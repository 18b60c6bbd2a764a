#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quell {

class BaseGameController;
class DiceCombineMasterJob;
class DiceItem;

// The merge loop every combine state runs: merge the next match, remove the merged dice, look
// again until nothing merges, deal the preview again when its pair no longer fits, then hand over
// to the state's own end check. The state owns the loop; callbacks stop once its lifetime ends.
class MachineCombineLoop {
public:
    using MergeHook = std::function<void(const DiceCombineMasterJob&)>;
    using AfterCheck = std::function<void()>;

    MachineCombineLoop(MergeHook onMerged, AfterCheck afterCheck);

    // Starts the loop on the round; forceLine: a booster has already set up the match.
    void Run(BaseGameController& logic, bool forceLine, std::weak_ptr<int> lifetime);

    // The preview dealt again when its pair no longer fits.
    std::vector<DiceItem*> nextSlotItems;

private:
    void Check(bool forceLine);
    void OnMergeFinished(const DiceCombineMasterJob& job);

    MergeHook onMerged_;
    AfterCheck afterCheck_;
    BaseGameController* logic_ = nullptr;
    std::weak_ptr<int> lifetime_;
};

}  // namespace quell
