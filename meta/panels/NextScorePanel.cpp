/*
 * Plays a sound, shows the given target and closes after kShowSeconds; without an int argument the
 * label keeps its earlier text.
 */
#include "meta/panels/NextScorePanel.h"

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"

namespace quell {

void NextScorePanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("next_score");
    close_.Restart(*this, kShowSeconds);
    if (const int* target = std::any_cast<int>(&args))
        panel::SetText(view->Text, SceneUtils::FormatNumble(*target));
    UIPageRelateView::OnRefresh(args);
}

}  // namespace quell
