#pragma once

#include <any>
#include <string>

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class UGUITweenAlpha;

// The view of the fading sample pages: their picture's alpha tween.
class UITestAlphaView : public UIViewBase {
public:
    using UIViewBase::UIViewBase;

    engine::Ref<UGUITweenAlpha> Image;

    void InjectMono(UIMono* mono) override;
};

// A sample page that fades its picture in when shown and out when closed, and says so in the log
// under its own name ("test2 open").
template <class View>
class UITestAlphaPage : public UIPageRelateView<View> {
public:
    void OnShow(const std::any& arg) override;
    void OnClose() override;
    void OnShowTween(bool isRefresh) override;
    void OnHideTween() override;

protected:
    virtual std::string logName() const = 0;
};

class UITest2View : public UITestAlphaView {
public:
    using UITestAlphaView::UITestAlphaView;
};
class UITest3View : public UITestAlphaView {
public:
    using UITestAlphaView::UITestAlphaView;
};

class UITest2 : public UITestAlphaPage<UITest2View> {
protected:
    std::string logName() const override { return "test2"; }
};

class UITest3 : public UITestAlphaPage<UITest3View> {
protected:
    std::string logName() const override { return "test3"; }
};

extern template class UITestAlphaPage<UITest2View>;
extern template class UITestAlphaPage<UITest3View>;

}  // namespace quell
