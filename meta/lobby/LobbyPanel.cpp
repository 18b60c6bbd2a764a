/*
 * Runs the lobby page: its buttons, hints, entry animation and the pop-ups offered on arrival. The
 * first show wires buttons and events while the loading cover is up; each refresh then updates the
 * hints. The start-up event leads, after a random delay, to ShowEntries and CheckWelcomeBack,
 * which goes on to the daily bonus directly or after a page has closed. An offer that comes due
 * while the lobby is not in front is kept in a deferred flag, and OnRefresh takes it up again.
 */
#include "meta/lobby/LobbyPanel.h"

#include <algorithm>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/procedure/ProcedureManager.h"
#include "core/random/SharedRandom.h"
#include "core/time/TimeUtils.h"
#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/MatObject.h"
#include "game/startup/PlayLogic.h"
#include "meta/PageWiring.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/vip/VipRewardLogic.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// PrivacyPanel raises this event by the same literal text once the notice is accepted, so both
// strings must stay equal. The handler starts a round as if Play had been tapped.
constexpr std::string_view kAutoInGuide = "AUTO_IN_GUIDE";
constexpr std::string_view kInitFinished = "OnInitFinished";
constexpr std::string_view kBindSuccess = "ON_FACEBOOK_BINDING_SUCCESS";
constexpr std::string_view kEnterLobby = "ON_ENTER_LOBBY";
constexpr std::string_view kLobbyShow = "LOBBY_SHOW";
constexpr std::string_view kFacebookIdKey = "facebook_id";
// The limit is inclusive: a best score of 1499 leaves the challenges locked, 1500 opens them.
constexpr int kChallengeUnlockScore = 1500;
constexpr float kHandSeconds = 6.0f;

// Accepts null, so callers can pass view references that the page template does not fill.
void ShowNode(engine::GameObject* node, bool active) {
    if (node) node->SetActive(active);
}

// Switches the whole object that carries the component, not just the component.
void ShowNode(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

// Null means that the button or its "RedDot" child is missing; callers then skip the hint.
engine::GameObject* RedDotOf(engine::Button* button) {
    if (!button) return nullptr;
    engine::Transform* child = button->gameObject().transform().Find("RedDot");
    return child ? &child->gameObject() : nullptr;
}

// A key that was never stored reads as the empty default and so counts as no account.
bool HasNoSocialAccount() {
    return StorageManager::Instance().GetHistoryStringValue(kFacebookIdKey, "").empty();
}

}  // namespace

void LobbyPanel::OnInit() {
    UIPageRelateView::OnInit();
}

void LobbyPanel::OnShow(const std::any& arg) {
    // The first show runs once per page object, before its first refresh.
    if (!firstShown_) {
        firstShown_ = true;
        // The buttons wait for the end of start-up behind the loading cover.
        ShowNode(view->BtnRoot.get(), false);
        ShowNode(view->LoadingRoot.get(), true);
        // Loaded here, before the first refresh asks for the VIP red dot.
        VipRewardLogic::Instance().Initialize();
        WireButtons();
        EventManager::AddEventListener(kAutoInGuide, this, &LobbyPanel::AutoInGuide);
        EventManager::AddEventListener(kInitFinished, this, &LobbyPanel::OnInitFinished);
        EventManager::AddEventListener(kBindSuccess, this, &LobbyPanel::OnFbBindSuccess);
        listening_ = true;
        PlayLightSweeps();

        if (engine::GridLayoutGroup* layout = view->TopRightLayout.get())
            layout->SetConstraint(engine::GridConstraint::FixedColumnCount);
        // The position change adds to the current one, so it belongs in this first-show block: a
        // second run would lift everything by 41 again.
        ChangePos();
        ChangeButtomAndSize(view->Button_Achievement.get());
        ChangeButtomAndSize(view->Button_Lottery.get());
        ChangeButtomAndSize(view->Button_Skin.get());
        ShowNode(view->Text1.get(), true);
        ShowNode(view->Text2.get(), true);
        ShowNode(view->Text3.get(), true);
        ShowNode(view->Text4.get(), true);
    }
    UIPageRelateView::OnShow(arg);
}

void LobbyPanel::WireButtons() {
    WireClick(this, view->Button_Setting.get(), &LobbyPanel::ClickButtonSetting);
    WireClick(this, view->Button_Play.get(), &LobbyPanel::ClickButtonPlay);
    WireClick(this, view->Button_Challenge.get(), &LobbyPanel::ClickButtonChallenge);
    WireClick(this, view->Button_Achievement.get(), &LobbyPanel::ClickButtonAchievement);
    WireClick(this, view->Button_Lottery.get(), &LobbyPanel::ClickButtonLottery);
    WireClick(this, view->Button_Skin.get(), &LobbyPanel::ClickButtonSkin);
    WireClick(this, view->Button_Facebook.get(), &LobbyPanel::ClickButtonFacebook);
    WireClick(this, view->Button_VIP.get(), &LobbyPanel::ClickVIPButton);
}

void LobbyPanel::PlayLightSweeps() {
    // The stored challenge material doubles as the mark that the sweeps were already started.
    if (brightChallenge) return;
    EffectManager& effects = EffectManager::Instance();
    auto sweep = [](UGUIFlowlight* light, MatObject* mat) {
        // A missing light or material only drops that one sweep; the others still play.
        if (!light || !mat) return;
        light->SetMat(mat->mat);
        light->PlayLoopAnim(0.5f, 5.0f, {});
    };
    MatObject* challenge = effects.GetMat(MatDefine::LIGHT_FLOW);
    MatObject* play = effects.GetMat(MatDefine::LIGHT_FLOW);
    MatObject* achievements = effects.GetMat(MatDefine::LIGHT_FLOW);
    brightChallenge = engine::Ref<MatObject>(challenge);
    brightPlay = engine::Ref<MatObject>(play);
    sweep(view->LightChallenge.get(), challenge);
    sweep(view->LightPlay.get(), play);
    sweep(view->LightAchievements.get(), achievements);
}

// Shifts relative to the template's layout and keeps x: a node at y 100 ends at 141. Nodes without
// a RectTransform are left alone.
void LobbyPanel::ChangePos() {
    auto raise = [](engine::Component* component) {
        if (!component) return;
        if (auto* rect = component->gameObject().GetComponent<engine::RectTransform>()) {
            glm::vec2 pos = rect->anchoredPosition();
            rect->SetAnchoredPosition({pos.x, pos.y + 41.0f});
        }
    };
    raise(view->Logo.get());
    raise(view->Button_Play.get());
    raise(view->Button_Challenge.get());
    raise(view->Button_Achievement.get());
    raise(view->Button_Lottery.get());
    raise(view->Button_Skin.get());
}

// The background is copied from the Img_NewBottom image of the view. The size is set
// independently, so the button becomes 200 by 200 even if that image is missing.
void LobbyPanel::ChangeButtomAndSize(engine::Button* button) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
        if (engine::Image* bottom = view->Img_NewBottom.get()) image->SetSprite(bottom->sprite());
    if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({200.0f, 200.0f});
}

void LobbyPanel::OnRefresh(const std::any& args) {
    EventManager::TriggerEvent(kEnterLobby);
    // Done ahead of the hints and offers below, so that a change of day is handled before they
    // read the player's data.
    UserDataManager::Instance().CheckDayRefresh();

    ShowNode(view->hand.get(), false);
    // The timer of an earlier refresh must go first. Otherwise, after refreshes at 0 and 4
    // seconds, the old timer would hide the new hand at second 6, only 2 seconds after it
    // appeared.
    if (showHandTaskId) {
        AsyncProcessorManager::RemoveProcessor(showHandTaskId);
        showHandTaskId = 0;
    }
    DotManager& dots = DotManager::Instance();
    if (dots.ShouldHandChallenge()) {
        // Each showing of the hand is counted in DotManager, the same object that decides whether
        // the hand is due.
        dots.SetChallengeNoticeCount(dots.ChallengeNoticeCount() + 1);
        ShowNode(view->hand.get(), true);
        engine::Ref<engine::GameObject> hand = view->hand;
        engine::Ref<UIController> self(this);
        showHandTaskId = AsyncProcessorManager::AddTimeProcessor(kHandSeconds, [self, hand] {
            // The id is zeroed when the timer fires, so that neither a later refresh nor
            // OnDestroyed tries to remove a timer that has already run.
            if (auto* lobby = dynamic_cast<LobbyPanel*>(self.get())) lobby->showHandTaskId = 0;
            if (engine::GameObject* node = hand.get()) node->SetActive(false);
        });
    }
    // Called directly as well as by the binding event, so the Facebook button is right even if the
    // account was bound before this page listened.
    OnFbBindSuccess();
    CheckVIPRedDot();
    CheckAchievementRedDot();
    RefreshChallengeButton();
    UIPageRelateView::OnRefresh(args);
    EventManager::TriggerEvent(kLobbyShow);

    // Offers the entry sequence could not make while another page covered the lobby.
    if (deferredWelcomeBack_) {
        // The welcome-back check goes first because it leads on to the daily bonus itself;
        // offering both here could stack two pop-ups.
        deferredWelcomeBack_ = false;
        CheckWelcomeBack();
    } else if (deferredWheel_) {
        // Cleared before the call, since CheckPopDailyBonus may set it again when the lobby is
        // still not in front; clearing it afterwards would lose the offer.
        deferredWheel_ = false;
        CheckPopDailyBonus();
    }
}

void LobbyPanel::OnShowTween(bool isRefresh) {
    if (!isRefresh) return;
    // The first refresh tween is replaced by simply switching the page on; later ones play the
    // base animation.
    if (firstEnter) {
        firstEnter = false;
        if (engine::GameObject* go = gameObject()) go->SetActive(true);
        return;
    }
    UIPageRelateView::OnShowTween(isRefresh);
}

// Undoes the registrations that name this object as their target. Each flag tells whether there is
// something to remove, so a page destroyed before its first show removes no listeners.
void LobbyPanel::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(kAutoInGuide, this, &LobbyPanel::AutoInGuide);
        EventManager::RemoveEventListener(kInitFinished, this, &LobbyPanel::OnInitFinished);
        EventManager::RemoveEventListener(kBindSuccess, this, &LobbyPanel::OnFbBindSuccess);
        listening_ = false;
    }
    if (waitingWelcomeBackClose_) {
        UIPageManager::Instance().onPageCloseEvent.Remove(this, &LobbyPanel::OnWelcomeBackClose);
        waitingWelcomeBackClose_ = false;
    }
    if (showHandTaskId) AsyncProcessorManager::RemoveProcessor(showHandTaskId);
    UIPageRelateView::OnDestroyed();
}

// --- buttons

void LobbyPanel::ClickButtonSetting() {
    UIPageManager::Instance().OpenPage("SettingPanel");
    DotManager::Dot(DotDefine::Clicksettingatlobby);
}

void LobbyPanel::ClickButtonPlay() {
    PlayLogic::Instance().StartGameMain();
}

void LobbyPanel::ClickButtonChallenge() {
    // A tap while the challenges are locked does nothing and is not reported.
    if (!DotManager::Instance().UnlockChallenge()) return;
    OpenMissingPage("ChallengesPanel");
    auto position = DotFactory::GetParam();
    position->SetInt("Position", 1);
    DotManager::Dot(DotDefine::click_challenge, std::move(position));
}

void LobbyPanel::ClickButtonAchievement() {
    OpenMissingPage("AchievementPanel");
    DotManager::Dot(DotDefine::clickresults);
}

void LobbyPanel::ClickButtonLottery() {
    UIPageManager::Instance().OpenPage("DailyBonusPanel");
    DotManager::Dot(DotDefine::clickdailybonus);
}

void LobbyPanel::ClickButtonSkin() {
    UIPageManager::Instance().OpenPage("SkinPanel");
    DotManager::Dot(DotDefine::clicktheme);
}

void LobbyPanel::ClickButtonFacebook() {
    DotManager::Dot(DotDefine::click_connectFB);
    ProcedureManager::Instance().Bind();
}

// The click is counted before the page opens. CheckVIPRedDot hides the dot for any count above 0,
// so the next refresh no longer shows it.
void LobbyPanel::ClickVIPButton() {
    UserDataManager& user = UserDataManager::Instance();
    user.SetVipButtonClicked(user.VipButtonClicked() + 1);
    UIPageManager::Instance().OpenPage("VIPDailyRewardPanel");
}

// The class is looked up by name at run time, so a page starts to open from here as soon as its
// type is registered under this id.
void LobbyPanel::OpenMissingPage(const char* pageId) {
    // A page whose class is not part of the game yet is reported and nothing opens.
    if (!engine::TypeRegistry::Instance().Find(pageId)) {
        QLog::Warning("LobbyPanel: the page {0} is not built yet", pageId);
        return;
    }
    UIPageManager::Instance().OpenPage(pageId);
}

// --- events

void LobbyPanel::AutoInGuide() {
    ClickButtonPlay();
}

// Shows the button only while no Facebook id is stored. On the binding event this hides it only if
// the id was stored before the event was raised.
void LobbyPanel::OnFbBindSuccess() {
    ShowNode(view->Button_Facebook.get(), HasNoSocialAccount());
}

void LobbyPanel::OnInitFinished() {
    // The wait is random, between half of WAITING_TIME and the whole of it.
    const float delay = SharedRandom::Get().Range(WAITING_TIME * 0.5f, WAITING_TIME);
    engine::Ref<UIController> self(this);
    AsyncProcessorManager::AddTimeProcessor(delay, [self] {
        // The cast also covers a reference that has become empty: it then gives null and the
        // callback ends.
        auto* lobby = dynamic_cast<LobbyPanel*>(self.get());
        if (!lobby) return;
        // The buttons appear and the cover goes even when another page is in front; only the
        // pop-up is postponed.
        lobby->ShowEntries();
        // A pop-up is offered only over the lobby; with a round in front it waits for the lobby.
        if (lobby->Shown())
            lobby->CheckWelcomeBack();
        else
            lobby->deferredWelcomeBack_ = true;
    });
}

void LobbyPanel::ShowEntries() {
    if (engine::CanvasGroup* buttons = view->BtnRoot.get()) {
        // The root was switched off at the first show. It is made active with alpha 0 and then
        // faded in, so the buttons do not flash at full strength.
        buttons->gameObject().SetActive(true);
        buttons->SetAlpha(0.0f);
        engine::tweens::Fade(*buttons, 1.0f, 0.2f);
    }
    if (engine::Button* play = view->Button_Play.get()) {
        engine::Transform& t = play->gameObject().transform();
        // Starts at a tenth of the size and grows to full size in half a second; OutBack
        // overshoots slightly before settling.
        t.SetLocalScale(glm::vec3(0.1f));
        engine::tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (engine::CanvasGroup* loading = view->LoadingRoot.get()) {
        engine::Ref<engine::CanvasGroup> cover(loading);
        // The cover is switched off only when its fade has ended; doing it at once would cut the
        // fade short.
        engine::tweens::Fade(*loading, 0.0f, 0.2f).OnComplete([cover] {
            if (engine::CanvasGroup* group = cover.get()) group->gameObject().SetActive(false);
        });
    }
    if (engine::GameObject* icon = view->LotteryIcon.get()) {
        engine::Transform& t = icon->transform();
        // One full turn every 2 seconds at constant speed, repeated without end.
        engine::tweens::LocalRotateZ(t, -360.0f, 2.0f, engine::RotateMode::Full)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void LobbyPanel::CheckWelcomeBack() {
    UserDataManager& user = UserDataManager::Instance();
    const DateTime& last = user.TimeLastQuit();
    // Never sent to the background yet (a first launch): nothing to welcome back from.
    const bool set = last != DateTime() && TimeUtils::GetTimeStamp(last) > 0;
    // Whole days count: 47 hours away give 1 and go straight to the daily bonus, 48 hours give 2
    // and open the gift. A clock set back gives a result of 0 or less, which is treated as no
    // absence.
    const std::int64_t days = set ? (DateTime::Now() - last).Days() : 0;
    if (days <= 1) {
        CheckPopDailyBonus();
        return;
    }
    UIPageManager& pages = UIPageManager::Instance();
    // The cast to int is required: WelcomeBackPanel reads the argument as exactly int and would
    // take a 64-bit value for 0 days.
    pages.OpenPage("WelcomeBackPanel", static_cast<int>(days));
    // Moving the stored time to now ends this absence, so a check soon afterwards finds 0 days and
    // does not offer the gift twice.
    user.SetTimeLastQuit(DateTime::Now());
    // The flag keeps a single registration and tells OnDestroyed whether one is still open.
    if (!waitingWelcomeBackClose_) {
        pages.onPageCloseEvent.Add(this, &LobbyPanel::OnWelcomeBackClose);
        waitingWelcomeBackClose_ = true;
    }
}

void LobbyPanel::OnWelcomeBackClose(UIPage*) {
    // The closed page is not examined, so the first close of whatever page ends the wait.
    // Unregistering at once keeps later closes from offering the bonus again.
    UIPageManager::Instance().onPageCloseEvent.Remove(this, &LobbyPanel::OnWelcomeBackClose);
    waitingWelcomeBackClose_ = false;
    // The close may be the one that starts a round (the privacy notice accepted): look again
    // once that has happened.
    engine::Ref<UIController> self(this);
    AsyncProcessorManager::AddFrameProcessor(1, [self] {
        if (auto* lobby = dynamic_cast<LobbyPanel*>(self.get())) lobby->CheckPopDailyBonus();
    });
}

void LobbyPanel::CheckPopDailyBonus() {
    // Nothing is offered, and nothing deferred, without wheel turns left or on the first day of
    // play.
    if (UserDataManager::Instance().GetWheelRemainTimes() <= 0 || DotManager::Instance().IsFirstOpenDay())
        return;
    if (!Shown()) {
        // Remembered for the next OnRefresh, which runs the whole check again, so turns used up in
        // the meantime cancel the offer.
        deferredWheel_ = true;
        return;
    }
    UIPageManager::Instance().OpenPage("DailyBonusPanel");
}

// Needs both the page's own show state and an object active in the scene, since a page marked as
// shown can still sit under an inactive parent.
bool LobbyPanel::Shown() const {
    return isShow && gameObject() && gameObject()->activeInHierarchy();
}

// --- hints

void LobbyPanel::CheckVIPRedDot() {
    engine::GameObject* dot = RedDotOf(view->Button_VIP.get());
    if (!dot) return;
    // One counted click hides the dot even while a daily reward is waiting; the reward is checked
    // only at a count of 0.
    if (UserDataManager::Instance().VipButtonClicked() > 0) {
        dot->SetActive(false);
        return;
    }
    dot->SetActive(VipRewardLogic::Instance().CheckDailyReward());
}

void LobbyPanel::CheckAchievementRedDot() {
    if (engine::GameObject* dot = RedDotOf(view->Button_Achievement.get()))
        dot->SetActive(AchievementSystemManager::Instance().HasAnyAchievementReward());
}

void LobbyPanel::RefreshChallengeButton() {
    DotManager& dots = DotManager::Instance();
    // The unlock only goes one way: it is set when the record reaches the limit and is not taken
    // back here. The lock icon is drawn afterwards, so it disappears in the same refresh.
    if (!dots.UnlockChallenge() &&
        ChallengeManager::Instance().GetHighestScoreRecord() >= kChallengeUnlockScore)
        dots.SetUnlockChallenge(true);
    ShowNode(view->ChallengesLock.get(), !dots.UnlockChallenge());
}

}  // namespace quell
