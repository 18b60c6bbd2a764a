#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "meta/panels/RevivlaPanelData.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class RevivalPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Confirm;
    engine::Ref<engine::Image> Image_Fill;
    engine::Ref<engine::GameObject> Button_GiveUp;
    engine::Ref<engine::Button> Button_GiveUpButton;
    engine::Ref<engine::Text> Text_Clock;
    engine::Ref<engine::Text> Text_Score;
    engine::Ref<engine::GameObject> HeartRoot;
    engine::Ref<engine::GameObject> Heart;
    engine::Ref<engine::GameObject> ExtraHeart;

    void InjectMono(UIMono* mono) override;
};

// The second chance of a round: a five-second clock, a revival for a rewarded video and, after
// three seconds, the give-up button. The clock never gives up by itself.
class RevivalPanel : public UIPageRelateView<RevivalPanelView> {
public:
    static constexpr int kClockSeconds = 5;
    static constexpr int kGiveUpAfter = 3;

    float timer = 0.0f;
    int currentTime = 0;
    RevivlaPanelData data;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnFrameUpdate() override;

    void ClickButtonConfirm();
    void ClikGiveUpButton();

    // The video's purpose for the mode and the hearts left.
    static ERVType RevivePurpose(GameType mode, int extraHeart);

private:
    void BuildHearts();

    panel::VideoRequest video_;
};

}  // namespace quell
