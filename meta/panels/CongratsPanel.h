#pragma once

#include <any>
#include <optional>
#include <vector>

#include "data/types/EPropType.h"
#include "meta/panels/CongratsPanelData.h"
#include "meta/panels/StandInPanel.h"

namespace quell {

// The reward box of a score milestone: one random booster (undo, hammer or magnet) to take, or
// to take twice after a rewarded video. The round goes on from the argument's CloseCallback.
class CongratsPanel : public StandInPanel {
public:
    std::vector<EPropType> itemIds;
    std::optional<CongratsPanelData> panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;

    void ClickCollect();
    void ClickDouble();

private:
    void Give(int multiplier);
};

}  // namespace quell
