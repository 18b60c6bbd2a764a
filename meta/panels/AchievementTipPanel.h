#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// A reached achievement level, for 3 seconds. Opened with an AchievementTipPanelData.
class AchievementTipPanel : public StandInPanel {
public:
    void OnRefresh(const std::any& args) override;
};

}  // namespace quell
