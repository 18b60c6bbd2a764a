/*
 * Plays an alpha tween one way when a page is shown and the other way when it closes, logging both
 * under the name the concrete page supplies. OnShow and OnClose set isShow before they run the
 * tween hooks, which call the base hook first. A missing view or tween only skips the animation.
 */
#include "ui/loading/UITestAlphaPage.h"

#include "core/log/QLog.h"
#include "ui/framework/UIMono.h"
#include "ui/tween/UGUITweenAlpha.h"

namespace quell {

void UITestAlphaView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Image = engine::Ref<UGUITweenAlpha>(mono ? mono->GetValueByKey<UGUITweenAlpha>("Image") : nullptr);
}

template <class View>
void UITestAlphaPage<View>::OnShow(const std::any& arg) {
    this->mArg = arg;
    this->isShow = true;
    OnShowTween(false);
    QLog::Error(LogTag::UI, logName() + " open");
}

template <class View>
void UITestAlphaPage<View>::OnClose() {
    this->isShow = false;
    OnHideTween();
    QLog::Error(LogTag::UI, logName() + " close");
}

template <class View>
void UITestAlphaPage<View>::OnShowTween(bool isRefresh) {
    UIPageRelateView<View>::OnShowTween(isRefresh);
    if (UGUITweenAlpha* tween = this->view ? this->view->Image.get() : nullptr) tween->Play(true);
}

template <class View>
void UITestAlphaPage<View>::OnHideTween() {
    UIPageRelateView<View>::OnHideTween();
    if (UGUITweenAlpha* tween = this->view ? this->view->Image.get() : nullptr) tween->Play(false);
}

// The member bodies live in this source file, so each view type used with the template is
// instantiated here, matching the extern declarations in the header.
template class UITestAlphaPage<UITest2View>;
template class UITestAlphaPage<UITest3View>;

}  // namespace quell
