#pragma once

#include <functional>

namespace quell {

// The argument of "ShapeGameOverPanel".
struct ShapeGameOverPanelData {
    int score = 0;
    std::function<void()> OnRestart;
    std::function<void()> OnHome;
    std::function<void()> OnClose;
};

}  // namespace quell
