#pragma once

#include <any>
#include <cstdint>

#include "engine/object/Ref.h"
#include "meta/lobby/LobbyPanelView.h"
#include "ui/pages/PageCallbackList.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class MatObject;
class UIPage;

// The home page: the play button and the entries to the other pages. When start-up has finished
// it waits a moment, shows its buttons and offers, at most once each, the welcome-back gift and
// the daily wheel. Every refresh runs the day change and updates the challenge lock, the hand
// hint and the red dots.
class LobbyPanel : public UIPageRelateView<LobbyPanelView> {
public:
    static constexpr float WAITING_TIME = 2.0f;

    bool firstEnter = true;
    std::uint32_t showHandTaskId = 0;
    engine::Ref<MatObject> brightChallenge;
    engine::Ref<MatObject> brightPlay;

    void OnInit() override;
    void OnShow(const std::any& arg) override;
    void OnRefresh(const std::any& args) override;
    void OnShowTween(bool isRefresh) override;
    void OnDestroyed() override;

    void ClickButtonSetting();
    void ClickButtonPlay();
    void ClickButtonChallenge();
    void ClickButtonAchievement();
    void ClickButtonLottery();
    void ClickButtonSkin();
    void ClickButtonFacebook();
    void ClickVIPButton();

    void AutoInGuide();
    void OnInitFinished();
    void OnFbBindSuccess();

    void CheckVIPRedDot();
    void CheckAchievementRedDot();
    void RefreshChallengeButton();
    void CheckPopDailyBonus();

    // Whether the entry sequence still has a pop-up to offer at the next refresh.
    bool HasDeferredPopups() const { return deferredWelcomeBack_ || deferredWheel_; }

private:
    void WireButtons();
    void PlayLightSweeps();
    void ChangePos();
    void ChangeButtomAndSize(engine::Button* button);
    void ShowEntries();
    void CheckWelcomeBack();
    void OnWelcomeBackClose(UIPage* closed);
    bool Shown() const;
    void OpenMissingPage(const char* pageId);

    bool listening_ = false;
    bool firstShown_ = false;
    bool deferredWelcomeBack_ = false;
    bool deferredWheel_ = false;
    bool waitingWelcomeBackClose_ = false;
};

}  // namespace quell
