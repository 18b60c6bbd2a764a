/*
 * Shows the win banner with a text picked by the star count, then a timer leads to Return, which
 * closes it and runs onClose.
 */
#include "meta/challenges/DailyChallengeWinPanel.h"

#include "core/audio/AudioManager.h"
#include "core/text/StringUtils.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

std::string DailyChallengeWinPanel::TextForStars(int stars) {
    if (stars <= 0) return {};
    // Two stars give "Second challenge completed！", three or more "All challenges completed！".
    if (stars >= 3) return StringUtils::Format(content, contentFactors[2], "s");
    return StringUtils::Format(content, contentFactors[stars - 1], "");
}

void DailyChallengeWinPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    const auto* given = std::any_cast<DailyChallengeWinPanelData>(&args);
    panelData = given ? std::optional<DailyChallengeWinPanelData>(*given) : std::nullopt;
    // Drops a timer still pending from an earlier refresh, which would otherwise close the banner
    // early.
    AsyncProcessorManager::RemoveProcessor(returnTimer_);
    returnTimer_ = PageTools::After(this, kShowTime, &DailyChallengeWinPanel::Return);
    const int stars = DailyChallengeManager::Instance().GetStarCount();
    if (engine::Text* info = view->Text_Info.get(); info && stars > 0) info->SetText(TextForStars(stars));
    if (engine::Animator* animator = view->AnimatorWin.get()) animator->SetTrigger("play");
    AudioManager::Instance().PlaySound("challenges_win");
}

void DailyChallengeWinPanel::Return() {
    UIPageManager::Instance().ClosePage(ID());
    // Taken out and cleared before the call, so onClose may reopen the banner with new data and
    // cannot run twice.
    std::optional<DailyChallengeWinPanelData> taken = std::move(panelData);
    panelData.reset();
    if (taken && taken->onClose) taken->onClose();
}

}  // namespace quell
