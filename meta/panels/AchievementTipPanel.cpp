/*
 * Shows the medal for the kind and level passed in and restarts the timer that closes the tip.
 */
#include "meta/panels/AchievementTipPanel.h"

#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "meta/achievements/AchievementTipPanelData.h"

namespace quell {

void AchievementTipPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Medal = panel::Bind<engine::Image>(mono, "Medal");
}

void AchievementTipPanel::OnRefresh(const std::any& args) {
    // An argument of another type leaves the medal as it was, but the tip still closes on time.
    if (const auto* tip = std::any_cast<AchievementTipPanelData>(&args))
        if (engine::Image* medal = view->Medal.get())
            medal->SetSprite(SpriteGetter::GetMedalSprite(static_cast<int>(tip->AmType), tip->Level, false));
    close_.Restart(*this, kShowSeconds);
    UIPageRelateView::OnRefresh(args);
}

}  // namespace quell
