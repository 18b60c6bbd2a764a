/*
 * Turns a round's plan into occasional proposals for the next piece. A reset copies the plan,
 * picks the strategy for the current step and draws the piece count at which a proposal falls due.
 * From that count on, a check chooses a kind of proposal by weight and writes what the map helper
 * finds into the manager's result. The check does not move the due count; the manager does that
 * when the proposal is taken or rejected.
 */
#include "game/rules/DifficultyController.h"

#include "core/random/SharedRandom.h"
#include "game/rules/DifficultyContext.h"
#include "game/rules/DifficultyRegulationManager.h"

namespace quell {

DifficultyController::DifficultyController(DifficultyRegulationManager& manager)
    : MapHelper(std::make_unique<DifficultyMapHelper>([&manager] { return manager.Context().MatchLogic(); })),
      manager_(manager) {}

void DifficultyController::Reset(int id) {
    const DifficultyLifeTime* found = manager_.GetLifetime(id);
    lifeTime = found ? std::optional<DifficultyLifeTime>(*found) : std::nullopt;
    // The schedule reads the strategy, so the strategy has to be chosen first.
    UpdateStrategy();
    UpdateValues();
}

void DifficultyController::UpdateStrategy() {
    strategy.reset();
    if (!lifeTime || lifeTime->rangeTimes.empty()) return;
    // Step 165 reads the plan at 5.
    int step = manager_.Context().DiceStep() % kStepCycle;
    if (step < 0) step += kStepCycle;
    for (const DifficultyRangeTime& range : lifeTime->rangeTimes) {
        if (!range.Contains(step)) continue;
        const DifficultyStrategy* found = manager_.GetStrategy(range.strategyId);
        strategy = found ? std::optional<DifficultyStrategy>(*found) : std::nullopt;
    }
}

void DifficultyController::UpdateValues() {
    if (!strategy) return;
    const int gap = SharedRandom::Get().Range(strategy->interval - strategy->randomness,
                                              strategy->interval + strategy->randomness);
    nextValues = manager_.DiceOnNum + gap;
}

void DifficultyController::Check() {
    if (!strategy) {
        manager_.result = MatchResult::Empty();
        return;
    }
    if (manager_.DiceOnNum < nextValues) return;

    const float low = static_cast<float>(strategy->lowLevelWeight);
    // With weights 3 and 1 the draw spans 0 to 4, and about three in four fall below 3 and ask for
    // the low level.
    const float r = SharedRandom::Get().Range(0.0f, low + static_cast<float>(strategy->highLevelWeight));
    DifficultyMapHelper& map = *MapHelper;
    MatchResult found = MatchResult::Empty();
    if (r < low) {
        if (strategy->isEasy) {
            found = map.GetOneConnect();
            if (found == MatchResult::Empty()) found = map.GetOneRelate();
        } else {
            found = map.GetOneDifferent();
        }
    } else if (strategy->isEasy) {
        found = map.GetTwoConnect();
        // Easy requests fall back to simpler ones, since the board may hold no two fitting pairs.
        if (found == MatchResult::Empty()) found = map.GetOneConnect();
        if (found == MatchResult::Empty()) found = map.GetOneRelate();
    } else {
        found = map.GetTwoDifferent();
        if (found == MatchResult::Empty()) found = map.GetOneDifferent();
    }
    manager_.result = std::move(found);
}

}  // namespace quell
