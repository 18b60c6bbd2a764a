#include "meta/panels/AchievementTipPanel.h"

#include <array>
#include <string>

#include "meta/achievements/AchievementTipPanelData.h"

namespace quell {

namespace {

constexpr std::array<const char*, 6> kKindNames{
    "Lucky spins", "Merges", "Merges of six", "Boosters used", "Challenges played", "Rounds played"};
constexpr std::array<const char*, 3> kMedalNames{"Bronze", "Silver", "Gold"};

}  // namespace

void AchievementTipPanel::OnRefresh(const std::any& args) {
    if (const auto* tip = std::any_cast<AchievementTipPanelData>(&args)) {
        const auto kind = static_cast<std::size_t>(tip->AmType);
        const std::size_t level = tip->Level < 0   ? 0
                                  : tip->Level > 2 ? 2
                                                   : static_cast<std::size_t>(tip->Level);
        const std::string kindName = kind < kKindNames.size() ? kKindNames[kind] : "Achievement";
        SetText("Text", std::string(kMedalNames[level]) + " medal: " + kindName);
        CloseAfter(3.0f);
    }
    StandInPanel::OnRefresh(args);
}

}  // namespace quell
