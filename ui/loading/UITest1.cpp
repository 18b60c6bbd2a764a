/*
 * Runs a page whose picture slides in on refresh and out on close, with a one-second timer started
 * by each refresh. If the page is still shown when the timer ends, it triggers ON_TEST_OPEN with
 * its ID, an event it also listens to itself. OnInit adds that listener, and OnDestroyed removes
 * it together with the timer.
 */
#include "ui/loading/UITest1.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "ui/framework/UIMono.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell {

void UITest1View::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Image = engine::Ref<UGUITweenPosition>(mono ? mono->GetValueByKey<UGUITweenPosition>("Image") : nullptr);
}

void UITest1::OnInit() {
    UIPageRelateView::OnInit();
    EventManager::AddEventListener(ON_TEST_OPEN, this, &UITest1::OnTestOpen);
}

void UITest1::OnRefresh(const std::any& args) {
    mArg = args;
    isShow = true;
    OnShowTween(true);
    QLog::Log(LogTag::UI, "test1 open");
    // Drops the timer of an earlier refresh, so two refreshes within a second lead to one event, a
    // second after the later one.
    AsyncProcessorManager::RemoveProcessor(FadeoutTimer);
    const engine::Ref<UITest1> self(this);
    FadeoutTimer = AsyncProcessorManager::AddTimeProcessor(1.0f, [self] {
        if (UITest1* page = self.get()) page->OnTimerFinish();
    });
}

void UITest1::OnClose() {
    isShow = false;
    OnHideTween();
    QLog::Log(LogTag::UI, "test1 close");
}

void UITest1::OnShowTween(bool isRefresh) {
    UIPageRelateView::OnShowTween(isRefresh);
    if (UGUITweenPosition* tween = view ? view->Image.get() : nullptr) tween->Play(true);
}

void UITest1::OnHideTween() {
    UIPageRelateView::OnHideTween();
    if (UGUITweenPosition* tween = view ? view->Image.get() : nullptr) tween->Play(false);
}

void UITest1::OnTestOpen(std::string) {}

void UITest1::OnTimerFinish() {
    // OnClose leaves the timer running, so this flag is what keeps a closed page from announcing
    // itself.
    if (isShow) EventManager::TriggerEvent<std::string>(ON_TEST_OPEN, ID());
}

void UITest1::OnDestroyed() {
    UIPageRelateView::OnDestroyed();
    // A timer left running would call a page that is gone.
    AsyncProcessorManager::RemoveProcessor(FadeoutTimer);
    FadeoutTimer = 0;
    EventManager::RemoveEventListener(ON_TEST_OPEN, this, &UITest1::OnTestOpen);
}

}  // namespace quell
