#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// The daily challenges screen until the challenge pool is built: there is nothing to play yet,
// and closing returns to the lobby.
class ChallengesPanel : public StandInPanel {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickClose();
};

}  // namespace quell
