#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class DailyChallengeItem;
class UGUIFlowlight;

class ChallengesPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Text> TextDay;
    engine::Ref<engine::Text> TextTodayProgress;
    // Holds "LightStar1".."LightStar3".
    engine::Ref<engine::GameObject> Stars;
    // Holds each calendar day's save button "rv1".."rv7" and signed mark "finish1".."finish7".
    engine::Ref<engine::GameObject> DaysProgress;
    engine::Ref<engine::Image> Box;
    engine::Ref<engine::GameObject> Blocker;
    engine::Ref<engine::GameObject> Hand;
    engine::Ref<engine::Image> IconTimeLimit;
    engine::Ref<engine::Image> IconCrowded;
    engine::Ref<engine::GameObject> DailyItemsRoot;

    void InjectMono(UIMono* mono) override;
};

// The daily challenges: the seven-day sign-in calendar with a video save on each missed day, the
// three challenges of the cycle, the day's stars, and the sign-in rewards of days 3, 5 and 7.
class ChallengesPanel : public UIPageRelateView<ChallengesPanelView> {
public:
    static constexpr int kItems = 3;
    static constexpr int kDays = 7;
    static constexpr int kStars = 3;

    // What the calendar shows and does for a state of the cycle.
    struct CalendarPlan {
        enum class Step { None, SaveOffer, Hand, Reward3, Reward5, Chest };
        std::array<bool, kDays> signedMark{};
        std::array<bool, kDays> saveButton{};
        // The first unsigned day, 7 when all are signed.
        int first = 0;
        Step step = Step::None;
    };
    static CalendarPlan Plan(const std::map<int, bool>& signings, int openDay, bool saveOfferShown,
                             const std::array<bool, kDays + 1>& rewardReceived);

    int latestSavingIndex = 0;
    std::vector<engine::Ref<UGUIFlowlight>> flowlights;
    std::vector<DailyChallengeItem*> _dailyChallengeItems;
    const std::array<std::string, kItems> deepColors{"95470e", "4442b4", "197536"};
    std::uint32_t handHideTaskId = 0;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnDestroyed() override;

    // What keeps the page from opening: the template's items, days and stars; empty when sound.
    const std::vector<std::string>& ContentProblems() const { return problems_; }
    // Whether a missed day's video is being watched.
    bool SavePending() const;

    void ClickClose();
    void SaveDay(int day);
    void RewardCheck();

private:
    void SetUp();
    void RefreshContent();
    void OnChallengesRefreshed();
    void DaySaved();
    void HandOut(int day);
    void FlyChest();
    void HideHand();

    std::array<engine::Ref<engine::GameObject>, kDays> saveButtons_;
    std::array<engine::Ref<engine::GameObject>, kDays> signedMarks_;
    std::array<engine::Ref<engine::GameObject>, kStars> stars_;
    std::vector<std::string> problems_;
    bool setUp_ = false;
    bool listening_ = false;
    bool savePending_ = false;
    // A reward being handed out; a refresh meanwhile does not hand it out again.
    bool handingOut_ = false;
};

}  // namespace quell
