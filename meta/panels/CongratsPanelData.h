#pragma once

#include <functional>

namespace quell {

// The argument of "CongratsPanel": the round goes on from CloseCallback once the reward box closes.
struct CongratsPanelData {
    std::function<void()> CloseCallback;
};

}  // namespace quell
