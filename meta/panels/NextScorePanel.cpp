#include "meta/panels/NextScorePanel.h"

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"

namespace quell {

void NextScorePanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("next_score");
    CloseAfter(2.0f);
    if (const int* target = std::any_cast<int>(&args)) SetText("Text", SceneUtils::FormatNumble(*target));
    StandInPanel::OnRefresh(args);
}

}  // namespace quell
