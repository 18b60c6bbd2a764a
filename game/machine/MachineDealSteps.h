#pragma once

#include <functional>
#include <memory>

namespace quell {

class BaseGameController;
class DependentJob;
class GameRecorder;

// Steps the prepare states share: drawing the next piece and dealing it into the hand.
namespace DealSteps {

enum class Draw {
    // A restored round keeps its hand and preview (drawn only when its record had none).
    Kept,
    // The first piece of a fresh round: the guide's, or a random one.
    First,
    // The preview moved into the hand and a new preview was drawn.
    Next,
};

// Draws the round record's hand and preview. The next preview is the difficulty regulation's when
// the board can take it, else a random one; a pair that cannot be placed is drawn again.
// `logPreview` writes the new preview to the log.
Draw DrawHand(BaseGameController& round, bool restored, bool logPreview);
// A deal started earlier has not brought its dice into the hand yet.
bool IsDealing(const std::weak_ptr<DependentJob>& deal);
// Deals the record's hand and preview, kept as `deal`; `onDealt` runs once the hand holds the new
// dice.
void StartDeal(std::weak_ptr<DependentJob>& deal, const GameRecorder& recorder,
               std::function<void()> onDealt);

}  // namespace DealSteps

}  // namespace quell
