#pragma once

#include <functional>

namespace quell {

// The argument of "DailyChallengeSigningPanel": the calendar day to save and what runs once it
// is saved.
struct DailyChallengeSigningPanelData {
    std::function<void()> onClose;
    int index = 0;
};

}  // namespace quell
