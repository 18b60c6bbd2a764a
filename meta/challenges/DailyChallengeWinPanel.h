#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "meta/challenges/DailyChallengeWinPanelData.h"
#include "meta/challenges/DailyChallengeWinPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The banner of a won challenge round: which of the day's challenges are done. It closes itself
// after 4.5 seconds and then runs its onClose.
class DailyChallengeWinPanel : public UIPageRelateView<DailyChallengeWinPanelView> {
public:
    static constexpr float kShowTime = 4.5f;
    static constexpr const char* content = "{0} challenge{1} completed！";
    static constexpr const char* contentFactors[] = {"First", "Second", "All"};

    std::optional<DailyChallengeWinPanelData> panelData;

    void OnRefresh(const std::any& args) override;
    void Return();
    // The banner's text for that many stars; empty for none.
    static std::string TextForStars(int stars);

private:
    std::uint32_t returnTimer_ = 0;
};

}  // namespace quell
