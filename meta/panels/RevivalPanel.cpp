#include "meta/panels/RevivalPanel.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"
#include "game/startup/GameTimer.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

constexpr int kClockSeconds = 5;
constexpr int kGiveUpAfter = 3;

}  // namespace

void RevivalPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Confirm", &RevivalPanel::ClickButtonConfirm);
    BindClick("Button_GiveUp", &RevivalPanel::ClikGiveUpButton);
}

void RevivalPanel::OnRefresh(const std::any& args) {
    if (const auto* given = std::any_cast<RevivlaPanelData>(&args))
        data = *given;
    else
        data = RevivlaPanelData();
    SetText("Text_Score", SceneUtils::FormatNumble(data.score));
    SetVisible("Button_GiveUp", false);
    timer = 0.0f;
    currentTime = 0;
    SetText("Text_Clock", std::to_string(kClockSeconds));
    std::string hearts = "Lives: " + std::to_string(data.heart);
    if (data.extraHeart > 0) hearts += " + " + std::to_string(data.extraHeart) + " extra";
    SetText("Text_Hearts", hearts);
    StandInPanel::OnRefresh(args);
}

void RevivalPanel::OnFrameUpdate() {
    StandInPanel::OnFrameUpdate();
    if (!isShow || currentTime >= kClockSeconds) return;
    timer += GameTimer::DeltaTime();
    // At most one second is counted per frame, so a long frame does not skip the sounds.
    if (timer - static_cast<float>(currentTime) >= 1.0f) {
        AudioManager::Instance().PlaySound("count_down");
        ++currentTime;
        if (currentTime >= kGiveUpAfter) SetVisible("Button_GiveUp", true);
        SetText("Text_Clock", std::to_string(kClockSeconds - currentTime));
    }
}

void RevivalPanel::ClickButtonConfirm() {
    ERVType purpose = data.extraHeart > 0 ? ERVType::ExtraRevive : ERVType::Retrieve;
    const GameType mode = CurrentGameType();
    if (mode == GameType::Mini_Shape)
        purpose = ERVType::ReviveMap;
    else if (mode == GameType::Mini_Crowded)
        purpose = ERVType::ReviveHard;
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(purpose, [self](bool rewarded) {
        auto* page = dynamic_cast<RevivalPanel*>(self.get());
        if (!rewarded || !page) return;
        // The page is reopened for the next game over; this opening's callback is taken first.
        auto onRevival = page->data.onRevival;
        page->CloseSelf();
        if (onRevival) onRevival();
    });
    auto param = DotFactory::GetParam();
    param->SetInt("EasyLevel", DotManager::Instance().gameView().easyLevel());
    DotManager::Dot(DotDefine::retrieve, std::move(param));
}

void RevivalPanel::ClikGiveUpButton() {
    CloseSelf();
    auto onGiveup = std::move(data.onGiveup);
    data.onGiveup = nullptr;
    if (onGiveup) onGiveup();
    DotManager::Dot(DotDefine::giveup);
}

}  // namespace quell
