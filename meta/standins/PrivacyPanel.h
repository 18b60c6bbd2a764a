#pragma once

#include "meta/standins/PrivacyPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The privacy notice until the real one is built: accepting it is remembered for good and starts
// the first round through "AUTO_IN_GUIDE".
class PrivacyPanel : public UIPageRelateView<PrivacyPanelView> {
public:
    void OnInit() override;
    void Comfirm();
};

}  // namespace quell
