#pragma once

#include <functional>

namespace quell {

// The argument of "FbLoginPanel": confirms the choice made on "FbConfirmPanel".
struct FbLoginPanelData {
    bool useServer = false;
    std::function<void()> onComfirm;
    std::function<void()> onCancle;
};

}  // namespace quell
