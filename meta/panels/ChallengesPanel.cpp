/*
 * Drives the daily challenge page: today's challenges, the stars, and a calendar whose missed days
 * can be saved. SetUp finds the nodes once and records what is missing, and a page with problems
 * closes instead of opening. RefreshContent redraws the page and ends in RewardCheck, which asks
 * Plan for the one next step: offer a save, point the hand, hand out a reward or fly the chest.
 * Saving a day leads back to RewardCheck, so steps follow one another. The blocker is raised
 * during a refresh and while something is handed out, and handingOut_ keeps a delayed hand-out
 * from starting twice.
 */
#include "meta/panels/ChallengesPanel.h"

#include <fmt/core.h>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/ui/UGUITools.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/MatObject.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/DailyChallengeSigningPanelData.h"
#include "meta/panels/DailyChallengeItem.h"
#include "services/ads/AdManager.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr float kHandSeconds = 10.0f;
constexpr float kRewardDelay = 1.0f;
constexpr float kChestDelay = 0.25f;
constexpr float kChestFlight = 1.0f;
// In the page's local space, as the copied chest is a child of the page and is moved with a local
// tween.
const glm::vec3 kChestTarget{5.9f, -88.5f, 0.0f};

// Searches depth first, so a match deep inside an early child wins over a later sibling. The
// root's own name is not tested, and names must match exactly.
engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        if (child.name() == name) return &child;
        if (engine::GameObject* deeper = FindNamed(&child, name)) return deeper;
    }
    return nullptr;
}

void Show(const engine::Ref<engine::GameObject>& node, bool on) {
    panel::SetActive(node, on);
}

}  // namespace

void ChallengesPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
    TextDay = panel::Bind<engine::Text>(mono, "TextDay");
    TextTodayProgress = panel::Bind<engine::Text>(mono, "TextTodayProgress");
    Stars = panel::BindNode(mono, "Stars");
    DaysProgress = panel::BindNode(mono, "DaysProgress");
    Box = panel::Bind<engine::Image>(mono, "Box");
    Blocker = panel::BindNode(mono, "Blocker");
    Hand = panel::BindNode(mono, "Hand");
    IconTimeLimit = panel::Bind<engine::Image>(mono, "IconTimeLimit");
    IconCrowded = panel::Bind<engine::Image>(mono, "IconCrowded");
    DailyItemsRoot = panel::BindNode(mono, "DailyItemsRoot");
}

// Works only from its arguments and touches no node, so the calendar's rules can be followed
// without the page. With days 0 and 1 signed and openDay 4, days 2 and 3 get a save button and
// first is 2.
ChallengesPanel::CalendarPlan ChallengesPanel::Plan(const std::map<int, bool>& signings, int openDay,
                                                    bool saveOfferShown,
                                                    const std::array<bool, kDays + 1>& rewardReceived) {
    CalendarPlan plan;
    // A day missing from the map counts as unsigned, the same as one stored as false.
    auto isSigned = [&](int d) {
        auto it = signings.find(d);
        return it != signings.end() && it->second;
    };
    for (int d = 0; d < kDays; ++d) {
        plan.signedMark[d] = isSigned(d);
        plan.saveButton[d] = !isSigned(d) && d < openDay;
    }
    // first is the earliest unsigned day and so also the length of the unbroken run from day 0.
    // Days signed after a gap do not count towards rewards. It stays at kDays when no day is
    // unsigned.
    plan.first = kDays;
    for (int d = 0; d < kDays; ++d)
        if (!isSigned(d)) {
            plan.first = d;
            break;
        }
    using Step = CalendarPlan::Step;
    // There is a missed day before the open one. The save offer comes before any reward and ends
    // the planning; once it has been shown, the hand is used instead.
    if (plan.first < openDay) {
        if (!saveOfferShown) {
            plan.step = Step::SaveOffer;
            return plan;
        }
        // Only provisional: a reward that is due replaces it below. With first 3, openDay 5 and
        // reward 3 not yet received, the step becomes Reward3 and the hand waits for a later pass.
        plan.step = Step::Hand;
    }
    // Each reward waits for the earlier ones.
    if (plan.first >= 3 && !rewardReceived[3])
        plan.step = Step::Reward3;
    else if (plan.first >= 5 && !rewardReceived[3 + 2])
        plan.step = Step::Reward5;
    else if (plan.first >= 7 && !rewardReceived[7])
        plan.step = Step::Chest;
    return plan;
}

// The flag allows a single registration and tells OnDestroyed whether there is one to remove.
void ChallengesPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Close.get(), this, &ChallengesPanel::ClickClose);
    if (!listening_) {
        EventManager::AddEventListener(DailyChallengeManager::ON_DAILY_CHALLENGE_REFRESHED, this,
                                       &ChallengesPanel::OnChallengesRefreshed);
        listening_ = true;
    }
}

// Runs on the first refresh only. Problems are collected rather than stopping at the first, so one
// log lists them together, and they stay recorded, so later refreshes close the page too.
void ChallengesPanel::SetUp() {
    setUp_ = true;
    engine::GameObject* days = view->DaysProgress.get();
    for (int d = 0; d < kDays; ++d) {
        // Node names count from 1 and the arrays from 0: day 0 uses "rv1" and "finish1".
        engine::GameObject* button = FindNamed(days, fmt::format("rv{0}", d + 1));
        engine::GameObject* mark = FindNamed(days, fmt::format("finish{0}", d + 1));
        saveButtons_[d] = engine::Ref<engine::GameObject>(button);
        signedMarks_[d] = engine::Ref<engine::GameObject>(mark);
        if (!button) problems_.push_back(fmt::format("the calendar has no save button rv{0}", d + 1));
        if (!mark) problems_.push_back(fmt::format("the calendar has no signed mark finish{0}", d + 1));
        auto* clickable = button ? button->GetComponent<engine::Button>() : nullptr;
        if (button && !clickable)
            problems_.push_back(fmt::format("the save button rv{0} takes no tap", d + 1));
        if (clickable) {
            // The listener holds a Ref to the page and its own copy of the day, so a tap after the
            // page is gone is ignored.
            engine::Ref<UIController> self(this);
            clickable->onClick.AddListener([self, d] {
                if (auto* page = dynamic_cast<ChallengesPanel*>(self.get())) page->SaveDay(d);
            });
        }
    }
    for (int n = 0; n < kStars; ++n) {
        engine::GameObject* star = FindNamed(view->Stars.get(), fmt::format("LightStar{0}", n + 1));
        stars_[n] = engine::Ref<engine::GameObject>(star);
        if (!star) problems_.push_back(fmt::format("the stars have no LightStar{0}", n + 1));
    }

    int holders = 0;
    if (engine::GameObject* root = view->DailyItemsRoot.get()) {
        engine::Transform& list = root->transform();
        for (int k = 0; k < list.childCount(); ++k) {
            engine::GameObject& holder = list.GetChild(k)->gameObject();
            // Children without a UIMono are taken as decoration and are not counted.
            if (!holder.GetComponent<UIMono>()) continue;
            ++holders;
            // Surplus holders are counted but get no item, so the check below can report them and
            // deepColors is not indexed past kItems.
            if (holders > kItems) continue;
            auto* item = AddItemInstance<DailyChallengeItem>(&holder, false);
            if (!item) continue;
            // The list's size before the push is this item's index, so the first item takes colour
            // 0.
            item->SetDeepColor(deepColors[_dailyChallengeItems.size()]);
            for (UGUIFlowlight* light : holder.GetComponentsInChildren<UGUIFlowlight>(true))
                flowlights.emplace_back(light);
            _dailyChallengeItems.push_back(item);
        }
    }
    // The two counts differ when a holder exists but no item could be made on it; either mismatch
    // keeps the page closed.
    if (holders != kItems || static_cast<int>(_dailyChallengeItems.size()) != kItems)
        problems_.push_back(fmt::format("the page has {0} challenge items, not {1}", holders, kItems));

    EffectManager& effects = EffectManager::Instance();
    for (const engine::Ref<UGUIFlowlight>& light : flowlights)
        if (MatObject* mat = effects.GetMat(MatDefine::LIGHT_FLOW)) light->SetMat(mat->mat);
}

void ChallengesPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    if (!setUp_) SetUp();
    if (!problems_.empty()) {
        for (const std::string& problem : problems_) QLog::Error("ChallengesPanel not opened: " + problem);
        panel::Close(*this);
        return;
    }
    RefreshContent();
}

// The event can arrive while the page is hidden, not yet set up or rejected for its content. It is
// dropped then, as the next OnRefresh redraws the page anyway.
void ChallengesPanel::OnChallengesRefreshed() {
    engine::GameObject* node = gameObject();
    if (!node || !node->activeInHierarchy() || !setUp_ || !problems_.empty()) return;
    RefreshContent();
}

// The blocker goes up first and is not lowered here: RewardCheck decides whether it comes down at
// once or stays until a reward has been handed out.
void ChallengesPanel::RefreshContent() {
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    Show(view->Blocker, true);

    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    const std::vector<DailyData> challenges = daily.GetTodayGameDailyDatas();
    const std::vector<int>& positions = daily.dailyRecord().TodayGameDailyDataIndexs;
    engine::Ref<UIController> self(this);
    for (std::size_t k = 0; k < _dailyChallengeItems.size() && k < challenges.size(); ++k) {
        // Positions run parallel to the challenges. If that list is shorter, the index is looked
        // up from the challenge itself.
        const int position = k < positions.size() ? positions[k] : daily.GetDailyDataIndex(challenges[k]);
        _dailyChallengeItems[k]->Refresh(challenges[k], position, [self] {
            if (auto* page = dynamic_cast<ChallengesPanel*>(self.get())) panel::Close(*page);
        });
    }

    const int stars = daily.GetStarCount();
    // Two stars light n = 0 and n = 1, as 1 <= 2 and 2 <= 2, and switch the rest off.
    for (int n = 0; n < kStars; ++n) Show(stars_[n], n + 1 <= stars);
    panel::SetText(view->TextTodayProgress, fmt::format("{0}/3", stars));

    RewardCheck();

    // Sweeps start only on lights that are visible now, which is why this follows the item
    // refresh.
    for (const engine::Ref<UGUIFlowlight>& light : flowlights)
        if (UGUIFlowlight* sweep = light.get(); sweep && sweep->gameObject().activeInHierarchy())
            sweep->PlayLoopAnim(0.5f, 3.0f, 1.0f, {});
}

// The timer has to go along with the hand. Left running, it would hide a hand shown later before
// its own time was up.
void ChallengesPanel::HideHand() {
    if (handHideTaskId) {
        AsyncProcessorManager::RemoveProcessor(handHideTaskId);
        handHideTaskId = 0;
    }
    Show(view->Hand, false);
}

// Redraws the calendar from the manager's current data and carries out the single step that Plan
// chose. Whoever changes a signing calls it again to reach the next step.
void ChallengesPanel::RewardCheck() {
    HideHand();
    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    // One slot more than there are days, because rewards are indexed by the number of days signed
    // (3, 5, 7) while calendar days count from 0.
    std::array<bool, kDays + 1> received{};
    for (int day = 0; day <= kDays; ++day) received[day] = daily.IsRewardReceived(day);
    const CalendarPlan plan =
        Plan(daily.GetDailySigningDict(), daily.GetOpenDay(), daily.IsSigninPanelShown(), received);
    for (int d = 0; d < kDays; ++d) {
        Show(signedMarks_[d], plan.signedMark[d]);
        Show(saveButtons_[d], plan.saveButton[d]);
    }

    using Step = CalendarPlan::Step;
    engine::Ref<UIController> self(this);
    switch (plan.step) {
        case Step::SaveOffer: {
            // Marked before the offer opens, so the next pass through Plan gets past the offer
            // instead of opening it again.
            daily.MarkSigninPanelShown();
            DailyChallengeSigningPanelData offer;
            offer.index = plan.first;
            latestSavingIndex = plan.first;
            // Closing the offer continues here through DaySaved, which runs RewardCheck again. The
            // day is captured because latestSavingIndex may have changed in the meantime.
            offer.onClose = [self, day = plan.first] {
                if (auto* page = dynamic_cast<ChallengesPanel*>(self.get())) {
                    page->latestSavingIndex = day;
                    page->DaySaved();
                }
            };
            UIPageManager::Instance().OpenPage("DailyChallengeSigningPanel", offer);
            // This branch returns early, so it has to lower the blocker itself, or the page would
            // stay blocked after the offer.
            Show(view->Blocker, false);
            return;
        }
        case Step::Hand: {
            engine::GameObject* hand = view->Hand.get();
            engine::GameObject* target = saveButtons_[plan.first].get();
            if (hand && target) {
                // World positions are used because the hand and the save button have different
                // parents to be measured from.
                hand->transform().SetPosition(target->transform().position());
                hand->SetActive(true);
                handHideTaskId = AsyncProcessorManager::AddTimeProcessor(kHandSeconds, [self] {
                    if (auto* page = dynamic_cast<ChallengesPanel*>(self.get())) {
                        // The task has fired, so its id is cleared first; otherwise HideHand would
                        // later try to remove a finished task.
                        page->handHideTaskId = 0;
                        Show(page->view->Hand, false);
                    }
                });
            }
            break;
        }
        default:
            break;
    }
    // Both rewards return with the blocker still up; the delayed hand-out lowers it.
    if (plan.step == Step::Reward3 || plan.step == Step::Reward5) {
        HandOut(plan.step == Step::Reward3 ? 3 : 5);
        return;
    }
    if (plan.step == Step::Chest) {
        FlyChest();
        return;
    }
    // Reached for the hand and when nothing is due, the cases in which the player may act straight
    // away.
    Show(view->Blocker, false);
}

// The delay leaves the last signed mark visible for a second before the page makes way for the
// reward. A refresh during that second raises the blocker and returns here at once, and the
// pending callback lowers it.
void ChallengesPanel::HandOut(int day) {
    if (handingOut_) return;
    handingOut_ = true;
    Show(view->Blocker, true);
    engine::Ref<UIController> self(this);
    AsyncProcessorManager::AddTimeProcessor(kRewardDelay, [self, day] {
        auto* page = dynamic_cast<ChallengesPanel*>(self.get());
        if (!page) return;
        // Cleared before the reward opens, so that a later showing of the page can start the next
        // hand-out.
        page->handingOut_ = false;
        // The page closes before the reward opens, so the two are not open together.
        panel::Close(*page);
        DailyChallengeManager::Instance().OpenDailyReward(day);
        Show(page->view->Blocker, false);
    });
}

// A short wait, then a copy of the chest grows and flies while the original stays in the layout
// for later showings. It shares handingOut_ with HandOut, so the two cannot overlap.
void ChallengesPanel::FlyChest() {
    if (handingOut_) return;
    handingOut_ = true;
    Show(view->Blocker, true);
    engine::Ref<UIController> self(this);
    AsyncProcessorManager::AddTimeProcessor(kChestDelay, [self] {
        auto* page = dynamic_cast<ChallengesPanel*>(self.get());
        if (!page) return;
        engine::Image* box = page->view->Box.get();
        engine::GameObject* root = page->gameObject();
        engine::GameObject* copy = box && root ? UGUITools::AddChild(root, box->gameObject()) : nullptr;
        // Without a copy there is nothing to animate, so the chest opens at once and the lock and
        // blocker are released here instead of at the end of the flight.
        if (!copy) {
            page->handingOut_ = false;
            DailyChallengeManager::Instance().OpenChest();
            Show(page->view->Blocker, false);
            return;
        }
        // The copy is now a child of the page, so it is placed at the original's world position to
        // start the flight exactly over it.
        copy->transform().SetPosition(box->transform().position());
        engine::Ref<engine::GameObject> flying(copy);
        // Growing and moving last equally long, so the single completion on the movement marks the
        // end of both.
        engine::tweens::Scale(copy->transform(), 3.0f, kChestFlight);
        engine::tweens::LocalMove(copy->transform(), kChestTarget, kChestFlight).OnComplete([self, flying] {
            auto* alive = dynamic_cast<ChallengesPanel*>(self.get());
            if (alive) alive->handingOut_ = false;
            // Once the flight has begun, the chest opens even if the page has gone meanwhile; only
            // the flag and the blocker depend on the page.
            DailyChallengeManager::Instance().OpenChest();
            if (engine::GameObject* node = flying.get()) UGUITools::Destroy(node);
            if (alive) Show(alive->view->Blocker, false);
        });
    });
}

bool ChallengesPanel::SavePending() const {
    // The request ends with its one answer; a refused or skipped video gives no callback here.
    return savePending_ && static_cast<bool>(AdManager::Instance().rvCompleteAction);
}

// One request at a time: a second tap is ignored while an answer is outstanding. The flag is set
// before the call, so a callback that comes immediately still finds it set and clears it.
void ChallengesPanel::SaveDay(int day) {
    if (SavePending()) return;
    latestSavingIndex = day;
    savePending_ = true;
    engine::Ref<UIController> self(this);
    DailyChallengeManager::Instance().UnlockSigning(day, [self, day] {
        if (auto* page = dynamic_cast<ChallengesPanel*>(self.get())) {
            page->savePending_ = false;
            // Set again because latestSavingIndex is shared with the save offer and may name
            // another day by the time the answer arrives.
            page->latestSavingIndex = day;
            page->DaySaved();
        }
    });
}

// Marks the day at once, then lets RewardCheck redraw the calendar from the manager and start a
// reward that the saved day may have completed.
void ChallengesPanel::DaySaved() {
    // The index is used on two arrays of kDays entries, so a value outside them, such as one that
    // names no day, is skipped.
    if (latestSavingIndex >= 0 && latestSavingIndex < kDays) {
        Show(signedMarks_[latestSavingIndex], true);
        Show(saveButtons_[latestSavingIndex], false);
    }
    RewardCheck();
}

void ChallengesPanel::ClickClose() {
    panel::Close(*this);
    UIPageManager::Instance().OpenPage("LobbyPanel");
}

// The listener is registered with this page's address, so it has to be removed before the page
// goes. The hand's timer is cancelled as well, and the base class cleans up last.
void ChallengesPanel::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(DailyChallengeManager::ON_DAILY_CHALLENGE_REFRESHED, this,
                                          &ChallengesPanel::OnChallengesRefreshed);
        listening_ = false;
    }
    if (handHideTaskId) AsyncProcessorManager::RemoveProcessor(handHideTaskId);
    UIPageRelateView::OnDestroyed();
}

}  // namespace quell
