#pragma once

#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class UILoadingView : public UIViewBase {
public:
    using UIViewBase::UIViewBase;
};

// The overlay shown while the player waits for an advert, the store or the account server. It
// has no behaviour of its own: its look is its template, the rest is the page's.
class UILoading : public UIPageRelateView<UILoadingView> {};

}  // namespace quell
