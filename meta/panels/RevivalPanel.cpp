/*
 * Runs the revival offer as a countdown driven by frame updates, with two ways out. A refresh
 * copies the argument and resets the video request, clock, hearts and give-up button; the frames
 * then advance the clock and reveal the button. Confirming asks for a rewarded video and goes on
 * in its result callback, while giving up closes the page directly. Both paths ask for the close
 * before they run the opener's callback.
 */
#include "meta/panels/RevivalPanel.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"
#include "core/ui/UGUITools.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/startup/GameTimer.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void RevivalPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Confirm = panel::Bind<engine::Button>(mono, "Button_Confirm");
    Image_Fill = panel::Bind<engine::Image>(mono, "Image_Fill");
    // One key is bound twice: as a node to show and hide, and as a button to take the clicks.
    Button_GiveUp = panel::BindNode(mono, "Button_GiveUp");
    Button_GiveUpButton = panel::Bind<engine::Button>(mono, "Button_GiveUp");
    Text_Clock = panel::Bind<engine::Text>(mono, "Text_Clock");
    Text_Score = panel::Bind<engine::Text>(mono, "Text_Score");
    HeartRoot = panel::BindNode(mono, "HeartRoot");
    Heart = panel::BindNode(mono, "Heart");
    ExtraHeart = panel::BindNode(mono, "ExtraHeart");
}

void RevivalPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Confirm.get(), this, &RevivalPanel::ClickButtonConfirm);
    panel::OnClick(view->Button_GiveUpButton.get(), this, &RevivalPanel::ClikGiveUpButton);
}

void RevivalPanel::OnRefresh(const std::any& args) {
    if (const auto* given = std::any_cast<RevivlaPanelData>(&args))
        data = *given;
    else
        data = RevivlaPanelData();
    video_.Reset();
    panel::SetText(view->Text_Score, SceneUtils::FormatNumble(data.score));
    panel::SetActive(view->Button_GiveUp, false);
    timer = 0.0f;
    currentTime = 0;
    panel::SetText(view->Text_Clock, std::to_string(kClockSeconds));
    if (engine::Image* fill = view->Image_Fill.get()) fill->SetFillAmount(1.0f);
    BuildHearts();
    UIPageRelateView::OnRefresh(args);
}

void RevivalPanel::BuildHearts() {
    engine::GameObject* root = view->HeartRoot.get();
    if (!root) return;
    // The page is refreshed for one game over after another; without clearing, the icons of the
    // last opening would add up with the new ones.
    UGUITools::DestroyChildren(&root->transform());
    auto add = [root](const engine::Ref<engine::GameObject>& icon, int count) {
        const engine::GameObject* original = icon.get();
        if (!original) return;
        // A count of zero or less adds nothing. Copies are switched on explicitly, so the
        // originals can stay inactive in the layout.
        for (int i = 0; i < count; ++i)
            if (engine::GameObject* copy = UGUITools::AddChild(root, *original)) copy->SetActive(true);
    };
    add(view->Heart, data.heart);
    add(view->ExtraHeart, data.extraHeart);
}

void RevivalPanel::OnFrameUpdate() {
    UIPageRelateView::OnFrameUpdate();
    // After the fifth tick currentTime is 5 and the countdown stops here, leaving the clock at 0
    // and the give-up button visible.
    if (!isShow || currentTime >= kClockSeconds) return;
    timer += GameTimer::DeltaTime();
    // The fill follows the running timer, not the whole seconds: at 1.5 seconds it is (5 - 1.5) /
    // 5 = 0.7.
    if (engine::Image* fill = view->Image_Fill.get())
        fill->SetFillAmount((static_cast<float>(kClockSeconds) - timer) / static_cast<float>(kClockSeconds));
    // At most one second is counted per frame, so a long frame does not skip the sounds.
    if (timer - static_cast<float>(currentTime) >= 1.0f) {
        AudioManager::Instance().PlaySound("count_down");
        // The timer keeps its surplus: if one frame takes it from 0.9 to 3.2, currentTime becomes
        // 1 now, and the next two frames count 2 and 3.
        ++currentTime;
        // At the third tick the button appears while the clock reads 5 - 3 = 2.
        if (currentTime >= kGiveUpAfter) panel::SetActive(view->Button_GiveUp, true);
        panel::SetText(view->Text_Clock, std::to_string(kClockSeconds - currentTime));
    }
}

// The mode is tested before the hearts: the two Mini modes have their own purposes whatever
// extraHeart is. In other modes 1 extra heart gives ExtraRevive and 0 gives Retrieve.
ERVType RevivalPanel::RevivePurpose(GameType mode, int extraHeart) {
    if (mode == GameType::Mini_Shape) return ERVType::ReviveMap;
    if (mode == GameType::Mini_Crowded) return ERVType::ReviveHard;
    return extraHeart > 0 ? ERVType::ExtraRevive : ERVType::Retrieve;
}

void RevivalPanel::ClickButtonConfirm() {
    const bool asked =
        video_.Start(*this, RevivePurpose(panel::CurrentGameType(), data.extraHeart), [this](bool rewarded) {
            // Without the reward the page stays open and keeps its callbacks.
            if (!rewarded) return;
            // The page is reopened for the next game over; this opening's callback is taken first.
            auto onRevival = data.onRevival;
            panel::Close(*this);
            if (onRevival) onRevival();
        });
    // A tap for which Start returns false sends no event.
    if (!asked) return;
    const GameRecorder* recorder = panel::CurrentRecorder();
    auto param = DotFactory::GetParam();
    param->SetInt("EasyLevel",
                  recorder ? recorder->easyLevel : DotManager::Instance().gameView().easyLevel());
    DotManager::Dot(DotDefine::retrieve, std::move(param));
}

void RevivalPanel::ClikGiveUpButton() {
    // Giving up during a pending video would let one opening run both callbacks, first onGiveup
    // and later onRevival.
    if (video_.Pending()) return;
    panel::Close(*this);
    // Moved out and cleared before the call, so a second tap finds nothing to run and a callback
    // that reopens the page does not have its new data wiped afterwards.
    auto onGiveup = std::move(data.onGiveup);
    data.onGiveup = nullptr;
    if (onGiveup) onGiveup();
    DotManager::Dot(DotDefine::giveup);
}

}  // namespace quell
