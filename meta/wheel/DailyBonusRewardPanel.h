/*
 * Declares a page driven by its argument: a refresh turns the argument into icons, a text and a
 * stored callback, and closing uses that callback up.
 */
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "meta/wheel/DailyBonusPanel.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class DailyBonusRewardPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Image> Image_Item1;
    engine::Ref<engine::Image> Image_Item2;
    engine::Ref<engine::GameObject> Add;
    engine::Ref<engine::Text> Text_Info;

    void InjectMono(UIMono* mono) override;
};

// Shows what a wheel spin granted (one or two boosters) and tells the wheel when it closes.
class DailyBonusRewardPanel : public UIPageRelateView<DailyBonusRewardPanelView> {
public:
    // Filled at the first refresh, in the order of the items; its size limits how many items get a
    // sprite.
    std::vector<engine::Ref<engine::Image>> itemIcons;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void ClickCollectBtn();

private:
    void AdjustItemLayout(std::size_t count);

    // Replaced by each refresh and emptied by OnClose, so one refresh leads to at most one call.
    std::function<void()> _closeCallback;
};

}  // namespace quell
