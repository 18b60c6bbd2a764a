/*
 * Starts a time-limit, crowded or shape round straight from a menu page. Each start goes through
 * StartDefinition, which closes the page, announces the game and gives PlayLogic the daily
 * definition at a fixed pool position. Shape starts share one position and differ only in the
 * shape id they set beforehand.
 */
#include "meta/challenges/MiniGamePanel.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/events/EventManager.h"
#include "data/records/RecordControllerShape.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// These positions are looked up with GetDailyData, so a change in the pool's order has to be
// followed here.
constexpr int kTimeLimitPosition = 0;
constexpr int kCrowdedPosition = 1;
constexpr int kShapePosition = 2;

void StartDefinition(const std::string& pageId, int position) {
    // Closing opens the lobby; the round then lies over it.
    UIPageManager::Instance().ClosePage(pageId);
    EventManager::TriggerEvent(PlayLogic::ON_ENTER_GAME);
    std::optional<DailyData> data = DailyChallengeManager::Instance().GetDailyData(position);
    // The pointer refers to a local and is valid only until this function returns; a position
    // without a definition passes null.
    PlayLogic::Instance().Init(data ? &*data : nullptr);
}

}  // namespace

void MiniGamePanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Close.get(), this, &MiniGamePanel::ClickClose);
    PageTools::OnClick(view->BtnLimit.get(), this, &MiniGamePanel::StartTimeLimit);
    PageTools::OnClick(view->BtnCrowded.get(), this, &MiniGamePanel::StartCrowded);
    // The ids are not consecutive: there is no button for shape 3, so each id is written beside
    // its button.
    const std::pair<engine::Button*, int> shapes[] = {{view->BtnShape1.get(), 1}, {view->BtnShape2.get(), 2},
                                                      {view->BtnShape4.get(), 4}, {view->BtnShape5.get(), 5},
                                                      {view->BtnShape6.get(), 6}, {view->BtnShape7.get(), 7}};
    engine::Ref<UIController> self(this);
    for (const auto& [button, id] : shapes) {
        // A button missing from the layout is skipped and the others still work.
        if (!button) continue;
        // A named copy: clang 14 cannot capture a structured binding.
        const int shape = id;
        button->onClick.AddListener([self, shape] {
            if (auto* page = dynamic_cast<MiniGamePanel*>(self.get())) page->StartShape(shape);
        });
    }
}

void MiniGamePanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    const float seconds = GameControllerTimeLimit::LIMIT_SECONDS;
    // The check comes before the cast because converting NaN or infinity to an integer is
    // undefined; such a limit shows as 0 minutes. A limit of 150 seconds shows 2 and, with 30 left
    // over, the seconds node; 120 shows 2 and hides it.
    const long long whole = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    if (engine::Text* minutes = view->TxtTime.get()) minutes->SetText(std::to_string(whole / 60));
    ShowNode(view->TxtSecond, whole % 60 > 0);
}

// Runs on the close made by StartDefinition as well as on the close button.
void MiniGamePanel::OnClose() {
    UIPageRelateView::OnClose();
    UIPageManager::Instance().OpenPage("LobbyPanel");
}

void MiniGamePanel::ClickClose() {
    UIPageManager::Instance().ClosePage(ID());
}

void MiniGamePanel::StartTimeLimit() {
    StartDefinition(ID(), kTimeLimitPosition);
    DotManager::Dot(DotDefine::click_timemode);
    DotManager::Instance().CheckDotFirstMiniGame();
}

void MiniGamePanel::StartCrowded() {
    StartDefinition(ID(), kCrowdedPosition);
    DotManager::Dot(DotDefine::click_hard);
    DotManager::Instance().CheckDotFirstMiniGame();
}

// Unlike the two starts above, this one sends no click event.
void MiniGamePanel::StartShape(int shapeId) {
    // The round plays the shape of the button; the day's shape comes back at the next refresh.
    RecordControllerShape::s_ShapeId = shapeId;
    StartDefinition(ID(), kShapePosition);
}

}  // namespace quell
