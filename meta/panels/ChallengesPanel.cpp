#include "meta/panels/ChallengesPanel.h"

#include "core/events/EventManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void ChallengesPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Close", &ChallengesPanel::ClickClose);
}

void ChallengesPanel::OnRefresh(const std::any& args) {
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    StandInPanel::OnRefresh(args);
}

void ChallengesPanel::ClickClose() {
    CloseSelf();
    UIPageManager::Instance().OpenPage("LobbyPanel");
}

}  // namespace quell
