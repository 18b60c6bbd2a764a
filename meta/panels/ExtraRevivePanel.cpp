/*
 * Shows the extra-revival notice until its timer or the close button ends it, and reports the 3000
 * and 7500 targets to analytics.
 */
#include "meta/panels/ExtraRevivePanel.h"

#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

namespace quell {

void ExtraRevivePanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
}

void ExtraRevivePanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Close.get(), this, &ExtraRevivePanel::ClosePanel);
}

void ExtraRevivePanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    close_.Restart(*this, kShowSeconds);
    // Other values, or an argument that isn't an int, still show the notice but report nothing.
    const int* target = std::any_cast<int>(&args);
    if (target && *target == 7500)
        DotManager::Dot(DotDefine::board_life7500);
    else if (target && *target == 3000)
        DotManager::Dot(DotDefine::board_life3000);
}

void ExtraRevivePanel::ClosePanel() {
    // The pending timer is dropped so that it can't close a later opening.
    close_.Cancel();
    panel::Close(*this);
}

}  // namespace quell
