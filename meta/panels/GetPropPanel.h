#pragma once

#include <any>

#include "meta/panels/GetPropPanelData.h"
#include "meta/panels/StandInPanel.h"

namespace quell {

// A free booster for a rewarded video: 3 next-dice boosters, 2 of any other. The offer is marked
// as seen as soon as the page opens.
class GetPropPanel : public StandInPanel {
public:
    GetPropPanelData _panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickConfirmButton();

    // The boosters a watched video grants.
    static int GrantCount(EPropType type) { return type == EPropType::NextDice ? 3 : 2; }
};

}  // namespace quell
