#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// A score level reached, for 2 seconds, with the score-level analytics. Opened with the score as
// an int.
class AchievedScorePanel : public StandInPanel {
public:
    void OnRefresh(const std::any& args) override;

private:
    static void DotScoreLevel(int score);
};

}  // namespace quell
