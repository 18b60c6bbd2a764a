#pragma once

#include <functional>

namespace quell {

// The optional argument of "ReachScorePanel": the reached target and what runs when the notice
// closes.
struct ReachScorePanelData {
    int score = 0;
    std::function<void()> onClose;
};

}  // namespace quell
