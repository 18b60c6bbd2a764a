#pragma once

#include <memory>

#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"

namespace quell {

// A page with a view of class T, made and bound when the page is built; its show and hide play
// the page's enter and exit animations when its template has them. Every panel derives from it.
template <class T>
class UIPageRelateView : public UIPage {
public:
    std::unique_ptr<T> view;

    void OnInit() override {
        view = std::make_unique<T>();
        view->InjectMono(uiMono.get());
        UIPage::OnInit();
    }
    void OnShowTween(bool isRefresh) override { ShowAnimated(isRefresh); }
    void OnHideTween() override { HideAnimated(); }
};

}  // namespace quell
