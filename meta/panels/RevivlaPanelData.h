#pragma once

#include <functional>
#include <utility>

namespace quell {

// The argument of "RevivalPanel": what the round has left and where the player's choice goes.
struct RevivlaPanelData {
    RevivlaPanelData() = default;
    RevivlaPanelData(int heart, int score, std::function<void()> onRevival, std::function<void()> onGiveup,
                     int extraHeart)
        : heart(heart),
          score(score),
          onRevival(std::move(onRevival)),
          onGiveup(std::move(onGiveup)),
          extraHeart(extraHeart) {}

    // Ordinary revivals left in the round.
    int heart = 0;
    int score = 0;
    // After a rewarded video watched to the end.
    std::function<void()> onRevival;
    // When the player gives up; called at most once.
    std::function<void()> onGiveup;
    // Revivals granted by score targets.
    int extraHeart = 0;
};

}  // namespace quell
