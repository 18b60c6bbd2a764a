#include "meta/standins/PrivacyPanel.h"

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void PrivacyPanel::OnInit() {
    UIPageRelateView::OnInit();
    engine::Ref<UIController> self(this);
    if (engine::Button* accept = view->Button.get())
        accept->onClick.AddListener([self] {
            if (auto* privacy = dynamic_cast<PrivacyPanel*>(self.get())) privacy->Comfirm();
        });
}

void PrivacyPanel::Comfirm() {
    UIPageManager::Instance().ClosePage(ID());
    // The start-up reads this to decide whether to show the notice again.
    PlayerPrefs::SetInt("privacyPanel", 1);
    EventManager::TriggerEvent("AUTO_IN_GUIDE");
}

}  // namespace quell
