/*
 * Drives the lobby page: the Play button's listener and the event manager both lead to ClickPlay,
 * which asks for the current play starter anew at each press. OnInit adds the event listener and
 * OnDestroyed takes it away again, with listening_ recording whether there is one to remove.
 */
#include "meta/standins/LobbyPanel.h"

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/user/UserDataManager.h"
#include "meta/IPlayStarter.h"

namespace quell {

namespace {

constexpr std::string_view kAutoInGuide = "AUTO_IN_GUIDE";
constexpr std::string_view kEnterLobby = "ON_ENTER_LOBBY";

}  // namespace

void LobbyPanel::OnInit() {
    UIPageRelateView::OnInit();
    // The button may outlive the page when the page manager is torn down first.
    engine::Ref<UIController> self(this);
    if (engine::Button* play = view->Button_Play.get())
        play->onClick.AddListener([self] {
            if (auto* lobby = dynamic_cast<LobbyPanel*>(self.get())) lobby->ClickPlay();
        });
    EventManager::AddEventListener(kAutoInGuide, this, &LobbyPanel::AutoInGuide);
    listening_ = true;
}

void LobbyPanel::OnRefresh(const std::any& args) {
    EventManager::TriggerEvent(kEnterLobby);
    UserDataManager::Instance().CheckDayRefresh();
    UIPageRelateView::OnRefresh(args);
}

void LobbyPanel::OnDestroyed() {
    if (listening_) {
        // Names the same event, object and method as OnInit did; clearing the flag makes a second
        // call skip the removal.
        EventManager::RemoveEventListener(kAutoInGuide, this, &LobbyPanel::AutoInGuide);
        listening_ = false;
    }
    UIPageRelateView::OnDestroyed();
}

void LobbyPanel::ClickPlay() {
    if (IPlayStarter* starter = IPlayStarter::current())
        starter->StartPlay();
    else
        QLog::Info("Play pressed");
}

void LobbyPanel::AutoInGuide() {
    ClickPlay();
}

}  // namespace quell
