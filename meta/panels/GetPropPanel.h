#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "meta/panels/GetPropPanelData.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class GetPropPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Confirm;
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Image> Title;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Text_Info;
    // One title per booster, each named like the booster's item-table name.
    engine::Ref<engine::GameObject> Go_Titles;
    engine::Ref<engine::GameObject> x2;
    engine::Ref<engine::GameObject> x3;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> VideoImg;
    engine::Ref<engine::Text> TxtButton;

    void InjectMono(UIMono* mono) override;
};

// A free booster for a rewarded video: 3 next-dice boosters, 2 of any other. The offer is marked
// as seen as soon as the page opens.
class GetPropPanel : public UIPageRelateView<GetPropPanelView> {
public:
    GetPropPanelData _panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickConfirmButton();
    void ClickClose();

    // The boosters a watched video grants.
    static int GrantCount(EPropType type) { return type == EPropType::NextDice ? 3 : 2; }

private:
    panel::VideoRequest video_;
};

}  // namespace quell
