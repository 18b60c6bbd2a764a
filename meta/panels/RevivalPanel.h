#pragma once

#include <any>

#include "meta/panels/RevivlaPanelData.h"
#include "meta/panels/StandInPanel.h"

namespace quell {

// The second chance of a round: a five-second clock, a revival for a rewarded video and, after
// three seconds, the give-up button. The clock never gives up by itself.
class RevivalPanel : public StandInPanel {
public:
    float timer = 0.0f;
    int currentTime = 0;
    RevivlaPanelData data;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnFrameUpdate() override;

    void ClickButtonConfirm();
    void ClikGiveUpButton();
};

}  // namespace quell
