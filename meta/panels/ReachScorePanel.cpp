/*
 * Shows a reached score with a sound, closes itself by a timer and gives control back through the
 * opener's callback. A refresh restarts the timer and stores the argument; closing cancels the
 * timer, finishes the base's close and only then runs the callback.
 */
#include "meta/panels/ReachScorePanel.h"

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"

namespace quell {

void ReachScorePanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("reached_score");
    close_.Restart(*this, kShowSeconds);
    if (const auto* given = std::any_cast<ReachScorePanelData>(&args)) {
        panelData = *given;
        panel::SetText(view->Text, SceneUtils::FormatNumble(given->score));
    } else {
        panelData.reset();
        // An argument of another type, or an empty one, shows 0.
        const int* target = std::any_cast<int>(&args);
        panel::SetText(view->Text, SceneUtils::FormatNumble(target ? *target : 0));
    }
    UIPageRelateView::OnRefresh(args);
}

void ReachScorePanel::OnClose() {
    close_.Cancel();
    UIPageRelateView::OnClose();
    // Taken first: the callback may open this notice again.
    std::optional<ReachScorePanelData> closed = std::move(panelData);
    // A moved-from optional still counts as engaged, so it is emptied explicitly.
    panelData.reset();
    if (closed && closed->onClose) closed->onClose();
}

}  // namespace quell
