#pragma once

#include <functional>

namespace quell {

// The argument of "FbConfirmPanel": the player keeps the server's copy or the device's.
struct FbConfirmPanelData {
    std::function<void()> onUseServer;
    std::function<void()> onUseClient;
};

}  // namespace quell
