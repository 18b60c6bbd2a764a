#pragma once

#include <any>
#include <optional>

#include "meta/panels/ReachScorePanelData.h"
#include "meta/panels/StandInPanel.h"

namespace quell {

// A score target reached, for 2 seconds. Opened with a ReachScorePanelData, whose onClose runs
// however the notice closes, or with the target as an int.
class ReachScorePanel : public StandInPanel {
public:
    std::optional<ReachScorePanelData> panelData;

    void OnRefresh(const std::any& args) override;
    void OnClose() override;
};

}  // namespace quell
