#pragma once

#include <functional>

namespace quell {

// The argument of "LimitGameRewardPanel": what runs once the rewards are taken.
struct LimitGameRewardPanelData {
    std::function<void()> onClose;
};

}  // namespace quell
