#pragma once

#include <any>
#include <optional>

#include "meta/challenges/DailyChallengeSigningPanelData.h"
#include "meta/challenges/DailyChallengeSigningPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The offer to save a missed calendar day by watching a rewarded video.
class DailyChallengeSigningPanel : public UIPageRelateView<DailyChallengeSigningPanelView> {
public:
    std::optional<DailyChallengeSigningPanelData> panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void SaveIt();
    void ClickClose();
};

}  // namespace quell
