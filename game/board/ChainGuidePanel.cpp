/*
 * Shows a two-step introduction. Each refresh starts over at the first step, with an endlessly
 * shaking die and a timer that swaps in the second step. OnClose stops both the timer and the
 * shake and records that the introduction was seen.
 */
#include "game/board/ChainGuidePanel.h"

#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void ChainGuidePanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Close.get(), this, &ChainGuidePanel::ClickClose);
}

void ChainGuidePanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    ShowNode(view->First, true);
    ShowNode(view->Second, false);
    if (engine::GameObject* dice = view->DIce.get()) {
        engine::Transform& t = dice->transform();
        // A refresh while the page is open would otherwise stack a second endless shake on the
        // die.
        engine::tweens::Kill(&t);
        engine::tweens::ShakePosition(t, 1.0f, glm::vec3(10.0f, 10.0f, 10.0f),
                                      engine::tweens::ShakeOptions{10, 180.0f, true, nullptr})
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // Drops the timer of an earlier refresh, which would cut the new first step short.
    AsyncProcessorManager::RemoveProcessor(stepTimer_);
    stepTimer_ = PageTools::After(this, kSecondStepTime, &ChainGuidePanel::ShowSecondStep);
}

void ChainGuidePanel::ShowSecondStep() {
    ShowNode(view->First, false);
    ShowNode(view->Second, true);
}

void ChainGuidePanel::ClickClose() {
    UIPageManager::Instance().ClosePage(ID());
}

void ChainGuidePanel::OnClose() {
    UIPageRelateView::OnClose();
    // Closing within the first 3 seconds leaves the timer pending; it would show the second step
    // after the close.
    AsyncProcessorManager::RemoveProcessor(stepTimer_);
    ShowNode(view->First, false);
    ShowNode(view->Second, false);
    if (engine::GameObject* dice = view->DIce.get()) engine::tweens::Kill(&dice->transform());
    UserDataManager::Instance().SetIsFiretPlayChain(false);
}

}  // namespace quell
