/*
 * Lets the player pick a dice skin and a background skin from two rows of toggles. The first
 * refresh wires the toggles under each group node into ordered lists; refreshes then load the
 * saved ids and switch the matching toggles on. A toggle notice changes only the page's own copy
 * of the id, and the close button writes both copies to GameSetting, so closing the page another
 * way leaves the saved choice as it was.
 */
#include "meta/skins/SkinPanel.h"

#include <string>

#include "core/log/QLog.h"
#include "data/settings/GameSetting.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "meta/PageWiring.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void SkinPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    ToggleGroup_DiceSkin =
        engine::Ref<engine::ToggleGroup>(mono->GetValueByKey<engine::ToggleGroup>("ToggleGroup_DiceSkin"));
    ToggleGroup_BackgroundSkin = engine::Ref<engine::ToggleGroup>(
        mono->GetValueByKey<engine::ToggleGroup>("ToggleGroup_BackgroundSkin"));
}

void SkinPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &SkinPanel::ClickButtonOK);
}

void SkinPanel::WireGroup(engine::ToggleGroup* group, std::vector<engine::Ref<engine::Toggle>>& toggles,
                          void (SkinPanel::*select)(int)) {
    // A missing group leaves its list empty, and TurnOn then has nothing to switch.
    if (!group) return;
    engine::Transform& root = group->gameObject().transform();
    engine::Ref<UIController> self(this);
    for (int i = 0; i < root.childCount(); ++i) {
        auto* toggle = root.GetChild(i)->gameObject().GetComponent<engine::Toggle>();
        if (!toggle) continue;
        // Counts the toggles found, not the children: with the children toggle, label, toggle the
        // indexes are 0 and 1, so the skins are 1 and 2.
        const int index = static_cast<int>(toggles.size());
        toggle->SetGroup(engine::Ref<engine::ToggleGroup>(group));
        // Every notice selects, on or off: within a group the toggle switched on is told last.
        toggle->onValueChanged.AddListener([self, select, index](bool) {
            if (auto* page = dynamic_cast<SkinPanel*>(self.get())) (page->*select)(index);
        });
        toggles.emplace_back(toggle);
    }
}

void SkinPanel::OnRefresh(const std::any& args) {
    // The toggles are wired once, at the first opening (while the page is being built).
    if (diceToggles_.empty() && backgroundToggles_.empty()) {
        WireGroup(view->ToggleGroup_DiceSkin.get(), diceToggles_, &SkinPanel::SelectDiceSkin);
        WireGroup(view->ToggleGroup_BackgroundSkin.get(), backgroundToggles_,
                  &SkinPanel::SelectBackgroundSkin);
    }
    const GameSetting& settings = GameSetting::Instance();
    diceSkinId = settings.DiceSkinId();
    backgroundId = settings.BackgroundSkinId();
    // TurnOn takes the id by value, so notices that overwrite diceSkinId while toggles go off do
    // not change which toggle is switched on last.
    TurnOn(diceToggles_, diceSkinId);
    TurnOn(backgroundToggles_, backgroundId);
    UIPageRelateView::OnRefresh(args);
}

void SkinPanel::TurnOn(const std::vector<engine::Ref<engine::Toggle>>& toggles, int id) {
    // Off first, then the chosen one on, so the selection ends on it.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* toggle = toggles[i].get(); toggle && static_cast<int>(i) + 1 != id)
            toggle->SetIsOn(false);
    // An id outside the row, such as 0 or 5 with four toggles, switches none on. With id 2 of
    // three, indexes 0 and 2 go off above and index 1 goes on here.
    if (id >= 1 && id <= static_cast<int>(toggles.size()))
        if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(id - 1)].get()) toggle->SetIsOn(true);
}

void SkinPanel::SelectDiceSkin(int index) {
    // Index 1 means skin 2; a repeated notice for the current skin ends here, unlogged.
    if (diceSkinId == index + 1) return;
    diceSkinId = index + 1;
    QLog::Log(LogTag::UI, "select dice skin " + std::to_string(diceSkinId));
}

void SkinPanel::SelectBackgroundSkin(int index) {
    if (backgroundId == index + 1) return;
    backgroundId = index + 1;
    QLog::Log(LogTag::UI, "select background skin " + std::to_string(backgroundId));
}

void SkinPanel::ClickButtonOK() {
    UIPageManager& pages = UIPageManager::Instance();
    pages.ClosePage(ID());
    pages.OpenPage("LobbyPanel");
    GameSetting& settings = GameSetting::Instance();
    settings.SetDiceSkinId(diceSkinId);
    settings.SetBackgroundSkinId(backgroundId);
}

}  // namespace quell
