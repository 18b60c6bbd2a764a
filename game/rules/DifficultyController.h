#pragma once

#include <memory>
#include <optional>

#include "game/rules/DifficultyLifeTime.h"
#include "game/rules/DifficultyMapHelper.h"
#include "game/rules/DifficultyStrategy.h"

namespace quell {

class DifficultyRegulationManager;

// Applies the round's plan: picks the strategy of the current step, schedules the next proposal
// and, when it is due, asks the map helper for one. Owned by the regulation manager.
class DifficultyController {
public:
    // A plan is a cycle of this many placed pieces that repeats.
    static constexpr int kStepCycle = 160;

    explicit DifficultyController(DifficultyRegulationManager& manager);

    // A new round on the plan of easy level `id`.
    void Reset(int id);
    // The strategy whose range holds the round's step; the last matching range wins.
    void UpdateStrategy();
    // Schedules the next proposal from the pieces placed so far.
    void UpdateValues();
    // Makes the due proposal into the manager's result.
    void Check();

    std::unique_ptr<DifficultyMapHelper> MapHelper;
    // Copies, so a reload of the plans leaves nothing dangling.
    std::optional<DifficultyStrategy> strategy;
    std::optional<DifficultyLifeTime> lifeTime;
    // The count of placed pieces from which the next proposal may be made.
    int nextValues = 0;

private:
    DifficultyRegulationManager& manager_;
};

}  // namespace quell
