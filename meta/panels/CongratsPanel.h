#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/panels/CongratsPanelData.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace quell {

class CongratsPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Button> Button_Double;
    engine::Ref<engine::Image> Image_Prop1;
    engine::Ref<engine::Image> Image_Prop2;
    // The opened reward.
    engine::Ref<engine::CanvasGroup> BonusRoot;
    engine::Ref<engine::ParticleSystem> ParticleOpenBox;
    engine::Ref<engine::ParticleSystem> ParticleOpenBox2;
    // The closed gift box.
    engine::Ref<engine::GameObject> Reward;
    // The opened box with the reward.
    engine::Ref<engine::GameObject> Body;
    engine::Ref<engine::CanvasGroup> Buttons;
    engine::Ref<engine::Button> BtnGift;
    engine::Ref<engine::Animator> RewardAnim;
    engine::Ref<engine::CanvasGroup> TapNotice;
    // Its fill shows the countdown.
    engine::Ref<engine::Image> Button_Bottom;

    void InjectMono(UIMono* mono) override;
};

// The reward box of a score milestone: a gift box flies in, a tap opens it on one random booster
// (undo, hammer or magnet) to take, or to take twice after a rewarded video. A five-second ring
// runs under the buttons; the plain collect shows after three seconds of it. The round goes on
// from the argument's CloseCallback.
class CongratsPanel : public UIPageRelateView<CongratsPanelView> {
public:
    static constexpr float kBoxStartScale = 0.1f;
    static constexpr float kBoxScale = 0.8f;

    std::vector<EPropType> itemIds;
    float keeptime = 5.0f;
    float nowtime = 5.0f;
    // The countdown runs.
    bool Begin = false;
    std::optional<CongratsPanelData> panelData;
    // The buttons are locked.
    bool inAnim = false;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void OnHideTween() override;
    void OnFrameUpdate() override;

    void ClickGift();
    void ClickCollect();
    void ClickDouble();

private:
    void Give(int multiplier);
    // A delayed step of this opening; a later opening drops it.
    void Later(float seconds, std::function<void(CongratsPanel&)> step);

    panel::VideoRequest video_;
    engine::Tween hideFade_;
    std::uint32_t opening_ = 0;
    bool giftOpened_ = false;
};

}  // namespace quell
