/*
 * Passes the missed day to UnlockSigning and, once that succeeds, runs the caller's onClose and
 * closes the page; closing by the button skips onClose.
 */
#include "meta/challenges/DailyChallengeSigningPanel.h"

#include "game/board/ChallengePageTools.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void DailyChallengeSigningPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Close.get(), this, &DailyChallengeSigningPanel::ClickClose);
    PageTools::OnClick(view->Button_SaveIt.get(), this, &DailyChallengeSigningPanel::SaveIt);
}

void DailyChallengeSigningPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    const auto* given = std::any_cast<DailyChallengeSigningPanelData>(&args);
    // An argument of another type clears the data of the previous opening, which turns SaveIt into
    // a no-op.
    panelData = given ? std::optional<DailyChallengeSigningPanelData>(*given) : std::nullopt;
}

void DailyChallengeSigningPanel::SaveIt() {
    if (!panelData) return;
    engine::Ref<UIController> self(this);
    DailyChallengeManager::Instance().UnlockSigning(panelData->index, [self] {
        auto* page = dynamic_cast<DailyChallengeSigningPanel*>(self.get());
        if (!page) return;
        // Works on a copy, so the running callback survives even if onClose refreshes this page
        // and replaces panelData.
        std::optional<DailyChallengeSigningPanelData> taken = page->panelData;
        if (taken && taken->onClose) taken->onClose();
        UIPageManager::Instance().ClosePage(page->ID());
    });
}

void DailyChallengeSigningPanel::ClickClose() {
    // Through the page manager, so the page no longer counts as open.
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
