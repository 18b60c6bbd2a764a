#pragma once

#include <cstdint>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class SlotItem;

// Credits the placement's running score of one merge and shows it at the merged slot.
class ScoreFlyJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "ScoreFly";
    // The wait before the score is credited, then the wait before the job ends.
    static constexpr float SHOW_DELAY_TIME = 0.35f;
    static constexpr float DELAY_TIME = 0.1f;
    // The combo display of a first merge of four or more dice.
    static constexpr int BIG_MERGE_LEVEL = 6;

    ScoreFlyJob(SlotItem* slotItem, int score, int level, int numbers);

    int score = 0;
    SlotItem* slotItem = nullptr;
    // The combo line of the merge.
    int level = 0;
    // The merge slots besides the center.
    int numbers = 0;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void ShowScore();
};

}  // namespace quell
