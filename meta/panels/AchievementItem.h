#pragma once

#include <functional>

#include "data/types/AchievementType.h"
#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIItem.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace quell {

class AchievementItemView : public UIViewBase {
public:
    engine::Ref<engine::Text> TextSlider;
    engine::Ref<engine::Text> TextDesc;
    engine::Ref<engine::Text> TextComplete;
    engine::Ref<engine::Image> IconMedal;
    engine::Ref<engine::Slider> Slider;
    // The award of a single booster, with its count in the child "Text".
    engine::Ref<engine::Image> IconReward;
    engine::Ref<engine::GameObject> BronzeMedal;
    engine::Ref<engine::GameObject> SilverMedal;
    engine::Ref<engine::GameObject> GlodMedal;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::Button> BtnRv;
    engine::Ref<engine::Button> BtnGo;
    // Shown for an award of several boosters.
    engine::Ref<engine::GameObject> Box;

    void InjectMono(UIMono* mono) override;
};

// One achievement on the achievement page: its medals, the progress of its current level, and
// the buttons to collect the level's awards (once, or doubled after a video) or to go and play.
class AchievementItem : public UIItem {
public:
    using Action = std::function<void(AchievementItem&)>;

    Action GetAwardAction;
    Action RvGetAwardAction;
    Action GoAction;

    AchievementType achievementType() const { return _achievementType; }

    void OnInit() override;
    void SetUp(AchievementType kind);
    void Refresh();

    AchievementItemView* view() { return view_.get(); }

private:
    void ClickGet();
    void ClickRv();
    void ClickGo();
    // The award part follows the row of the level shown, so a collected level never leaves its
    // award behind.
    void RefreshAward(int level);

    std::unique_ptr<AchievementItemView> view_;
    AchievementType _achievementType = AchievementType::SpinNum;
};

}  // namespace quell
