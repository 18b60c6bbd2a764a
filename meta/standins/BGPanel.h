#pragma once

#include "meta/standins/BGPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The background behind every page, until the skinned background is built: one gradient.
class BGPanel : public UIPageRelateView<BGPanelView> {};

}  // namespace quell
