#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// The next score target, for 2 seconds. Opened with the target as an int, or without one.
class NextScorePanel : public StandInPanel {
public:
    void OnRefresh(const std::any& args) override;
};

}  // namespace quell
