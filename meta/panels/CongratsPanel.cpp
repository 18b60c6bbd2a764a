/*
 * Runs the reward box from the moment it flies in to its payout. OnRefresh resets the state, draws
 * one booster into itemIds and animates the closed box; ClickGift swaps it for the opened one and,
 * through timed steps, unlocks the buttons and starts the countdown that OnFrameUpdate drains.
 * ClickCollect and ClickDouble both pay through Give and then close, and OnClose hands control
 * back to whoever opened the page. Delayed steps and the tween callbacks of the opening compare
 * opening_ with the value they captured, so one left from an earlier opening does nothing.
 */
#include "meta/panels/CongratsPanel.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioManager.h"
#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/GameTimer.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

// Local positions: OnRefresh puts the box at kBoxStart and moves it to kBoxRest within one second.
const glm::vec3 kBoxStart{431.9f, 832.8f, 0.0f};
const glm::vec3 kBoxRest{9.0f, -47.0f, 0.0f};

void ShowGroup(const engine::Ref<engine::CanvasGroup>& group, bool shown, float alpha) {
    if (engine::CanvasGroup* g = group.get()) {
        g->gameObject().SetActive(shown);
        g->SetAlpha(alpha);
    }
}

// Stop comes before Play so that an effect still running from an earlier opening starts over.
void Restart(const engine::Ref<engine::ParticleSystem>& particles) {
    if (engine::ParticleSystem* p = particles.get()) {
        p->Stop();
        p->Play();
    }
}

}  // namespace

// Each lookup name equals its field's name, so a node renamed in the template needs the matching
// string changed here.
void CongratsPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Collect = panel::Bind<engine::Button>(mono, "Button_Collect");
    Button_Double = panel::Bind<engine::Button>(mono, "Button_Double");
    Image_Prop1 = panel::Bind<engine::Image>(mono, "Image_Prop1");
    Image_Prop2 = panel::Bind<engine::Image>(mono, "Image_Prop2");
    BonusRoot = panel::Bind<engine::CanvasGroup>(mono, "BonusRoot");
    ParticleOpenBox = panel::Bind<engine::ParticleSystem>(mono, "ParticleOpenBox");
    ParticleOpenBox2 = panel::Bind<engine::ParticleSystem>(mono, "ParticleOpenBox2");
    Reward = panel::BindNode(mono, "Reward");
    Body = panel::BindNode(mono, "Body");
    Buttons = panel::Bind<engine::CanvasGroup>(mono, "Buttons");
    BtnGift = panel::Bind<engine::Button>(mono, "BtnGift");
    RewardAnim = panel::Bind<engine::Animator>(mono, "RewardAnim");
    TapNotice = panel::Bind<engine::CanvasGroup>(mono, "TapNotice");
    Button_Bottom = panel::Bind<engine::Image>(mono, "Button_Bottom");
}

void CongratsPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Collect.get(), this, &CongratsPanel::ClickCollect);
    panel::OnClick(view->Button_Double.get(), this, &CongratsPanel::ClickDouble);
    panel::OnClick(view->BtnGift.get(), this, &CongratsPanel::ClickGift);
}

// The step receives the page as a parameter instead of capturing it, because the page is looked up
// and checked only when the time is up. A step scheduled while opening_ was 3 finds 4 after a
// reopening and is dropped. Closing alone does not change the counter, so a step can still run on
// a closed page.
void CongratsPanel::Later(float seconds, std::function<void(CongratsPanel&)> step) {
    engine::Ref<UIController> self(this);
    AsyncProcessorManager::AddTimeProcessor(seconds, [self, opening = opening_, step = std::move(step)] {
        auto* page = dynamic_cast<CongratsPanel*>(self.get());
        if (page && page->opening_ == opening) step(*page);
    });
}

void CongratsPanel::OnRefresh(const std::any& args) {
    // Raised before anything below is scheduled, so the new steps capture the new number and the
    // old ones turn stale.
    ++opening_;
    video_.Reset();
    // Opened again while its hiding fade runs: shown whole at once.
    hideFade_.Kill(false);
    if (engine::CanvasGroup* group =
            gameObject() ? gameObject()->GetComponent<engine::CanvasGroup>() : nullptr)
        group->SetAlpha(1.0f);
    giftOpened_ = false;
    if (engine::Image* ring = view->Button_Bottom.get()) ring->SetFillAmount(1.0f);
    if (const auto* given = std::any_cast<CongratsPanelData>(&args))
        panelData = *given;
    else
        panelData.reset();

    // The drawn number is cast straight to the enum, so the range must be kept in step with the
    // values of EPropType.
    const auto prop = static_cast<EPropType>(SharedRandom::Get().Range(1, 4));
    // Give pays out this list, so the icon shown and the booster paid come from the same draw.
    itemIds = {prop};
    if (engine::Image* icon = view->Image_Prop1.get()) icon->SetSprite(SpriteGetter::GetItemIcon(prop));

    // Both payout handlers refuse clicks until the first timed step of ClickGift clears this.
    inAnim = true;
    DotManager::Dot(DotDefine::collectboxbooster);
    // Every opening hides the plain collect until three seconds of its own countdown passed.
    Begin = false;
    nowtime = keeptime;
    panel::SetActive(
        engine::Ref<engine::GameObject>(view->Button_Collect ? &view->Button_Collect->gameObject() : nullptr),
        false);

    for (engine::Button* button : {view->Button_Collect.get(), view->Button_Double.get()}) {
        if (!button) continue;
        engine::Transform& t = button->gameObject().transform();
        t.SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::tweens::Scale(t, 1.0f, 0.5f);
    }
    panel::SetActive(view->Body, false);
    if (engine::GameObject* box = view->Reward.get()) {
        box->SetActive(true);
        engine::Transform& t = box->transform();
        // A tween left over from an earlier opening would otherwise go on writing to the transform
        // against the two started below.
        engine::tweens::Kill(&t);
        t.SetLocalScale({kBoxStartScale, kBoxStartScale, 1.0f});
        t.SetLocalPosition(kBoxStart);
        engine::tweens::Scale(t, kBoxScale, 1.0f);
        engine::Ref<UIController> self(this);
        // The gift button appears only once the box has arrived; giftOpened_ is tested so that a
        // box already opened does not get its button back.
        engine::tweens::LocalMove(t, kBoxRest, 1.0f).OnComplete([self, opening = opening_] {
            auto* page = dynamic_cast<CongratsPanel*>(self.get());
            if (!page || page->opening_ != opening || page->giftOpened_) return;
            if (engine::Button* gift = page->view->BtnGift.get()) gift->gameObject().SetActive(true);
        });
    }
    if (engine::ParticleSystem* p = view->ParticleOpenBox2.get()) p->gameObject().SetActive(false);
    if (engine::Animator* anim = view->RewardAnim.get()) anim->SetEnabled(false);
    ShowGroup(view->TapNotice, false, 0.0f);
    // The wait matches the one-second flight, so the animator stays off while the tweens move the
    // box.
    Later(1.0f, [](CongratsPanel& page) {
        if (page.giftOpened_) return;
        if (engine::Animator* anim = page.view->RewardAnim.get()) anim->SetEnabled(true);
        if (engine::CanvasGroup* tap = page.view->TapNotice.get()) {
            tap->gameObject().SetActive(true);
            engine::tweens::Fade(*tap, 1.0f, 0.5f);
        }
    });
    Restart(view->ParticleOpenBox);
    Restart(view->ParticleOpenBox2);
    if (engine::CanvasGroup* buttons = view->Buttons.get()) buttons->SetAlpha(0.0f);
    if (engine::Button* gift = view->BtnGift.get()) gift->gameObject().SetActive(false);
    UIPageRelateView::OnRefresh(args);
}

void CongratsPanel::ClickGift() {
    // A second tap would schedule the whole chain of steps again and restart the countdown.
    if (giftOpened_) return;
    giftOpened_ = true;
    if (engine::ParticleSystem* p = view->ParticleOpenBox2.get()) p->gameObject().SetActive(true);
    Restart(view->ParticleOpenBox2);
    panel::SetActive(
        engine::Ref<engine::GameObject>(view->TapNotice ? &view->TapNotice->gameObject() : nullptr), false);
    panel::SetActive(view->Body, true);
    panel::SetActive(view->Reward, false);
    if (engine::CanvasGroup* bonus = view->BonusRoot.get()) bonus->SetAlpha(0.0f);
    // Counted from the tap: at 1.5 s the reward starts to fade in and clicks are accepted, at 2 s
    // the buttons start to fade in, and at 2.5 s they are fully visible and the countdown begins.
    // The plain collect then follows at about 5.5 s.
    Later(1.5f, [](CongratsPanel& page) {
        if (engine::CanvasGroup* bonus = page.view->BonusRoot.get()) engine::tweens::Fade(*bonus, 1.0f, 0.5f);
        page.inAnim = false;
        AudioManager::Instance().PlaySound("open_box");
        page.Later(0.5f, [](CongratsPanel& later) {
            engine::CanvasGroup* buttons = later.view->Buttons.get();
            if (!buttons) return;
            engine::Ref<UIController> self(&later);
            engine::tweens::Fade(*buttons, 1.0f, 0.5f).OnComplete([self, opening = later.opening_] {
                auto* again = dynamic_cast<CongratsPanel*>(self.get());
                if (!again || again->opening_ != opening) return;
                if (engine::Image* ring = again->view->Button_Bottom.get()) ring->SetFillAmount(1.0f);
                again->Begin = true;
                again->nowtime = again->keeptime;
            });
        });
    });
}

void CongratsPanel::OnFrameUpdate() {
    UIPageRelateView::OnFrameUpdate();
    // The countdown stands still while the page is not shown.
    if (!isShow || !Begin) return;
    nowtime -= GameTimer::DeltaTime();
    // The fill is the share of time left: 2.5 of 5 seconds gives 0.5.
    if (engine::Image* ring = view->Button_Bottom.get()) ring->SetFillAmount(nowtime / keeptime);
    // The threshold is time left, not time passed: 5 - 2 = 3 seconds of waiting. With a keeptime
    // of 8 the wait would grow to 6 seconds.
    if (nowtime <= 2.0f)
        if (engine::Button* collect = view->Button_Collect.get()) collect->gameObject().SetActive(true);
    // Running out only stops the ring; nothing is collected and the page stays open until a button
    // is used.
    if (nowtime <= 0.0f) Begin = false;
}

void CongratsPanel::ClickCollect() {
    // A pending video blocks the plain collect too, so the single and the double payout cannot
    // both be taken while it is undecided.
    if (inAnim || video_.Pending()) return;
    QLog::Log(LogTag::UI, "Click collect button!");
    // Paid before closing, so the boosters are already added when the close callback lets the
    // round go on.
    Give(1);
    panel::Close(*this);
}

void CongratsPanel::ClickDouble() {
    if (inAnim || video_.Pending()) return;
    QLog::Log(LogTag::UI, "Click double button!");
    const ERVType purpose =
        panel::CurrentGameType() == GameType::MainGame ? ERVType::Reward : ERVType::DoubleMap;
    video_.Start(*this, purpose, [this](bool rewarded) {
        // Without a reward nothing is given and the page stays open.
        if (!rewarded) return;
        Give(2);
        panel::Close(*this);
    });
}

// The multiplier is the count added of each kind: the one drawn booster yields 1, or 2 after a
// video.
void CongratsPanel::Give(int multiplier) {
    for (EPropType kind : itemIds) ItemsManager::Instance().AddProp(kind, multiplier);
}

void CongratsPanel::OnClose() {
    UIPageRelateView::OnClose();
    // Taken first, so a callback that opens the box again gets a fresh argument.
    std::optional<CongratsPanelData> closed = std::move(panelData);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly; a
    // repeated OnClose then finds no callback to run.
    panelData.reset();
    if (closed && closed->CloseCallback) closed->CloseCallback();
}

void CongratsPanel::OnHideTween() {
    QLog::Log(LogTag::UI, "隐藏");
    engine::CanvasGroup* group = gameObject() ? gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    // With no group to fade, the base class hides the page at once; otherwise its part waits for
    // the end of the fade.
    if (!group) {
        UIPageRelateView::OnHideTween();
        return;
    }
    engine::Ref<UIController> self(this);
    // The handle is kept so that OnRefresh can stop this fade when the page opens again.
    hideFade_ = engine::tweens::Fade(*group, 0.0f, 0.25f).OnComplete([self] {
        auto* page = dynamic_cast<CongratsPanel*>(self.get());
        if (!page) return;
        // Restored whether or not the page ends up hidden, so the shared group is not left
        // transparent.
        if (engine::CanvasGroup* g = page->gameObject()->GetComponent<engine::CanvasGroup>())
            g->SetAlpha(1.0f);
        // Opened again during the fade: it stays.
        if (!page->isShow) page->UIPageRelateView::OnHideTween();
    });
}

}  // namespace quell
