#pragma once

#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace quell {

class SkinPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::ToggleGroup> ToggleGroup_DiceSkin;
    engine::Ref<engine::ToggleGroup> ToggleGroup_BackgroundSkin;

    void InjectMono(UIMono* mono) override;
};

// The choice of dice skin and background skin, one row of toggles each (the toggles under a
// group's node, in child order, are the skins 1, 2, 3, ...). The choice is applied when the page
// is left through its close button.
class SkinPanel : public UIPageRelateView<SkinPanelView> {
public:
    int diceSkinId = 1;
    int backgroundId = 1;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    void SelectDiceSkin(int index);
    void SelectBackgroundSkin(int index);
    void ClickButtonOK();

    const std::vector<engine::Ref<engine::Toggle>>& diceToggles() const { return diceToggles_; }
    const std::vector<engine::Ref<engine::Toggle>>& backgroundToggles() const { return backgroundToggles_; }

private:
    void WireGroup(engine::ToggleGroup* group, std::vector<engine::Ref<engine::Toggle>>& toggles,
                   void (SkinPanel::*select)(int));
    static void TurnOn(const std::vector<engine::Ref<engine::Toggle>>& toggles, int id);

    std::vector<engine::Ref<engine::Toggle>> diceToggles_;
    std::vector<engine::Ref<engine::Toggle>> backgroundToggles_;
};

}  // namespace quell
