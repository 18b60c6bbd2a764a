#pragma once

#include <any>
#include <string>

#include "meta/panels/StandInPanel.h"

namespace quell {

// Asks the player to rate the game. Confirming opens the store page and leaves the page open;
// only its close button closes it.
class RatePanel : public StandInPanel {
public:
    // The game's store page, a setting of the build.
    std::string storeUrl = "market://details?id=com.pipforge.quellbrook.puzzle";

    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    void ClickConfirmButton();
    void ClickCloseRatePanel();
};

}  // namespace quell
