#pragma once

#include <functional>

namespace quell {

// The argument of "DailyChallengeWinPanel": what runs when the banner has closed.
struct DailyChallengeWinPanelData {
    std::function<void()> onClose;
};

}  // namespace quell
