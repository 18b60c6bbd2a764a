#pragma once

#include <any>

#include "meta/panels/GameOverPanelData.h"
#include "meta/panels/StandInPanel.h"

namespace quell {

// The end of a main-mode round: the score, the best score and the goals reached, a new round or
// the challenges (locked until the best score reaches 1500).
class GameOverPanel : public StandInPanel {
public:
    static constexpr int kChallengeUnlockScore = 1500;
    static constexpr int kRecordBadgeScore = 800;

    GameOverPanelData panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    void ClickButtonNewGame();
    void ClickButtonChallenge();

private:
    // The round's parameters shared by "gameover" and "newGame".
    void DotRound(std::string_view name, bool withStartShape) const;
};

}  // namespace quell
