/*
 * Fills the game-over page from the data passed to each refresh and gives its three buttons one
 * shared ending: run the matching callback, then close the page. OnInit wires the buttons, and
 * OnRefresh stores the data that their handlers read later.
 */
#include "game/board/ShapeGameOverPanel.h"

#include <functional>

#include "core/scene/SceneUtils.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// The callback runs before the page closes; a copy, since it may open this page again.
void RunAndClose(const std::optional<ShapeGameOverPanelData>& data,
                 std::function<void()> ShapeGameOverPanelData::*callback, const std::string& id) {
    // Without data, or with an empty callback, the button still closes the page.
    if (data) {
        std::function<void()> action = (*data).*callback;
        if (action) action();
    }
    UIPageManager::Instance().ClosePage(id);
}

}  // namespace

void ShapeGameOverPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Home.get(), this, &ShapeGameOverPanel::OnHome);
    PageTools::OnClick(view->Button_Restart.get(), this, &ShapeGameOverPanel::OnRestart);
    PageTools::OnClick(view->Button_Close.get(), this, &ShapeGameOverPanel::OnCloseButton);
}

void ShapeGameOverPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    // The pointer form of any_cast gives null instead of throwing when args is empty or holds
    // another type. The old data is then dropped, so callbacks from an earlier refresh can't run,
    // and the score is formatted from 0.
    const auto* given = std::any_cast<ShapeGameOverPanelData>(&args);
    data = given ? std::optional<ShapeGameOverPanelData>(*given) : std::nullopt;
    if (engine::Text* score = view->Text_Score.get())
        score->SetText(SceneUtils::FormatNumble(data ? data->score : 0));
    if (engine::Animator* animator = view->AnimatorFail.get()) animator->SetTrigger("play");
}

void ShapeGameOverPanel::OnHome() {
    RunAndClose(data, &ShapeGameOverPanelData::OnHome, ID());
}

void ShapeGameOverPanel::OnRestart() {
    RunAndClose(data, &ShapeGameOverPanelData::OnRestart, ID());
}

void ShapeGameOverPanel::OnCloseButton() {
    RunAndClose(data, &ShapeGameOverPanelData::OnClose, ID());
}

}  // namespace quell
