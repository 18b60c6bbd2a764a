/*
 * Declares the VIP daily reward page: a view whose references are looked up by key, and a page
 * that redraws them on refresh and handles the collect press.
 */
#pragma once

#include <any>

#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quell {

class UGUIGrey;

class VIPDailyRewardPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Image> Image_Item1;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::Image> Image_Collect;
    engine::Ref<engine::Text> Text_Collect;
    engine::Ref<UGUIGrey> Grey_Collect;

    void InjectMono(UIMono* mono) override;
};

// Shows today's VIP booster and collects it; greyed out once collected today.
class VIPDailyRewardPanel : public UIPageRelateView<VIPDailyRewardPanelView> {
public:
    // The type behind the icon, copied from VipRewardLogic at each refresh. The grant uses the
    // logic's own value, so changing this copy does not change the reward.
    EPropType _propType = EPropType::None;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickButtonCollect();
};

}  // namespace quell
