#include "meta/panels/ReachScorePanel.h"

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"

namespace quell {

void ReachScorePanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("reached_score");
    CloseAfter(2.0f);
    if (const auto* given = std::any_cast<ReachScorePanelData>(&args)) {
        panelData = *given;
        SetText("Text", SceneUtils::FormatNumble(given->score));
    } else {
        panelData.reset();
        const int* target = std::any_cast<int>(&args);
        SetText("Text", SceneUtils::FormatNumble(target ? *target : 0));
    }
    StandInPanel::OnRefresh(args);
}

void ReachScorePanel::OnClose() {
    StandInPanel::OnClose();
    // Taken first: the callback may open this notice again.
    std::optional<ReachScorePanelData> closed = std::move(panelData);
    panelData.reset();
    if (closed && closed->onClose) closed->onClose();
}

}  // namespace quell
