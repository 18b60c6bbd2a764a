#pragma once

namespace quell {

class MachinePanelX;

// The score label, the score to beat and the reward bar as a round starts. With refreshState the
// achievement manager first settles its score targets.
void ShowRoundScores(MachinePanelX* panel, bool refreshState);

}  // namespace quell
