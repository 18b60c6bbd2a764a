/*
 * Keeps the player's stored analytics counters and flags and turns changes in them into events.
 * The setters save a value first and then raise the events tied to it, and every event ends in
 * Dispatch, which looks up a table row to decide which services receive it. OnInit must run first:
 * it loads the stored values and the player's group and type, which are attached to the events.
 * Days are measured from the first open, and login milestones are checked at start and on each
 * return from pause, while the day refresh event clears the daily counters.
 */
#include "services/analytics/DotManager.h"

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "core/errors/ExceptionText.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/user/UserDataManager.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"

namespace quell {

namespace {

// Storage keys, to be kept exactly as spelled: under a changed key the saved value is no longer
// found and the default is read instead, so a different kFirstOpen would make an existing player
// count as a first open again.
constexpr std::string_view kFirstOpen = "first_open";
constexpr std::string_view kFirstOpenMiniGame = "first_open_mini_gasme";
constexpr std::string_view kNewRegister = "new_register";
constexpr std::string_view kUnlockChallenge = "unlock_challenge";
constexpr std::string_view kRespinUser = "respin_user";
constexpr std::string_view kGuideStep = "guide_step";
constexpr std::string_view kItemUsedOneDay = "item_used_one_day";
constexpr std::string_view kTotalPlayCount = "total_play_count";
constexpr std::string_view kTotalMainPlayCount = "total_main_play_count";
constexpr std::string_view kFirstOpenTime = "first_open_time";
constexpr std::string_view kLoginDays = "login_days";
constexpr std::string_view kShowRatePanelCount = "show_rate_panel_count";
constexpr std::string_view kTime24hRvPlayed = "time_24h_rv_played";
constexpr std::string_view kTotalRvPlayed = "total_rv_played";
constexpr std::string_view kTime24hStartRound = "time_24h_start_round";
constexpr std::string_view kChallengeNoticeCount = "challenge_notice_count";
constexpr std::string_view kNewRecordPanelTimes = "new_reocrd_times";

// Values with an event of their own. Only an exact hit counts: a daily booster count of 5 or 7
// raises one, 6 does not, and a counter that jumps from 4 to 6 passes 5 silently.
constexpr int kDailyBoosterMarks[] = {2, 3, 4, 5, 7, 9, 11, 13};
constexpr int kDailyRvMarks[] = {2, 3, 4, 5, 8, 10, 12, 14, 16};
constexpr int kTotalRvMarks[] = {20, 40, 50, 60, 70, 80, 100};

template <std::size_t N>
bool IsMark(const int (&marks)[N], int value) {
    return std::find(std::begin(marks), std::end(marks), value) != std::end(marks);
}

StorageManager& Storage() {
    return StorageManager::Instance();
}

// Routing for an event without a table row: the metrics and tracking services get it, so a name
// missing from the table is still recorded.
TableDot DefaultDot() {
    TableDot dot;
    dot.firebase = 1;
    dot.thinkingdata = 1;
    return dot;
}

// The device's short date form of today.
std::string ShortDate(const DateTime& now) {
    return fmt::format("{}/{}/{}", now.Month(), now.Day(), now.Year());
}

}  // namespace

const TableDot DotManager::DEFAULT_DOT = DefaultDot();
const std::vector<int> DotManager::fireRounds = {5,  10, 15, 20, 30,  40,  50,  60, 70,
                                                 80, 85, 90, 95, 100, 120, 140, 160};

DotManager::DotManager() = default;

int DotManager::RoundCounter::totalPlayCount() const {
    return dots_.TotalPlayCount();
}

// --- dispatch

void DotManager::Dot(std::string_view name) {
    Dispatch(name, name, nullptr);
}

void DotManager::Dot(std::string_view name, DotParamPtr param) {
    // A lone parameter is wrapped in a group, so Dispatch deals with groups only and the event
    // carries the player's group and type like the others.
    DotParamGroupPtr group = DotFactory::GetParamGroup();
    const UserDataManager& user = UserDataManager::Instance();
    group->SetInt("GroupId", user.groupId).SetInt("TypeId", user.typeId);
    group->AddParam(std::move(param));
    Dispatch(name, name, std::move(group));
}

void DotManager::Dot(std::string_view name, DotParamGroupPtr group) {
    if (!group) {
        Dot(name);
        return;
    }
    const UserDataManager& user = UserDataManager::Instance();
    group->SetInt("GroupId", user.groupId).SetInt("TypeId", user.typeId);
    Dispatch(name, name, std::move(group));
}

// Lets many events share one table row: the row is found under templateName, but the services
// receive name. With the facebook_tempalte row, for example, fb_mobile_rate goes wherever that
// row's flags point.
void DotManager::DotTemplate(std::string_view templateName, std::string_view name) {
    Dispatch(templateName, name, nullptr);
}

void DotManager::Dispatch(std::string_view lookupName, std::string_view name, DotParamGroupPtr group) {
    try {
        // Callers that pass no group rely on this for GroupId and TypeId; the Dot overloads that
        // do pass one have already set them.
        if (!group) {
            group = DotFactory::GetParamGroup();
            const UserDataManager& user = UserDataManager::Instance();
            group->SetInt("GroupId", user.groupId).SetInt("TypeId", user.typeId);
        }
        TableRow<TableDot> row = TableDataManager::Instance().GetById<TableDot>(lookupName, true);
        if (!row) QLog::Error("加载Dot数据失败， tableDot is null " + std::string(lookupName));
        const TableDot& dot = row ? *row : DEFAULT_DOT;
        QLog::Log(fmt::format("打点:{0},参数：{1}", name, group->ToString()));
        AnalyticsLogManager& services = AnalyticsLogManager::Current();
        // Each flag is tested on its own, so one event can reach several services. An exception
        // from one of them ends the block, and the services after it do not get this event.
        if (dot.firebase == 1) services.LogMetricsEvent(name, *group);
        if (dot.thinkingdata == 1) services.LogTrackingEvent(name, *group);
        if (dot.flyer == 1) services.LogAttributionEvent(name, *group);
        if (dot.facebook == 1) services.LogFacebookEvent(name, *group);
    } catch (const std::exception& e) {
        // An SDK that fails must not stop the caller's flow.
        QLog::Error("Dot " + std::string(name) + " failed: " + FullExceptionText(e));
    }
}

void DotManager::SetGameView(const IDotGameView* view) {
    // The null view stands in for a missing game, so gameView_ can be used without a check. Only
    // the pointer is kept: a view must stay alive until another one, or null, is set.
    gameView_ = view ? view : &nullView_;
}

// --- lifecycle

void DotManager::OnInit() {
    Manager::OnInit();
    StorageManager& storage = Storage();
    // Values are read straight into the fields and not through the setters, which would save them
    // again and raise events for old progress. The defaults describe a new player: the first-time
    // flags are true and guideStep is -1, so that step 0 still counts as progress.
    firstOpen = storage.GetDotBoolValue(kFirstOpen, true);
    firstOpenMiniGame = storage.GetDotBoolValue(kFirstOpenMiniGame, true);
    newRegister = storage.GetDotBoolValue(kNewRegister, true);
    unlockChallenge = storage.GetDotBoolValue(kUnlockChallenge, false);
    _respinUser = storage.GetDotBoolValue(kRespinUser, false);
    guideStep = storage.GetDotIntValue(kGuideStep, -1);
    itemUsedOneDay = storage.GetDotIntValue(kItemUsedOneDay, 0);
    totalPlayCount = storage.GetDotIntValue(kTotalPlayCount, 0);
    totalMainPlayCount = storage.GetDotIntValue(kTotalMainPlayCount, 0);
    loginDays = storage.GetDotIntValue(kLoginDays, 0);
    showRatePanelCount = storage.GetDotIntValue(kShowRatePanelCount, 0);
    time24hRvPlayed = storage.GetDotIntValue(kTime24hRvPlayed, 0);
    totalRvPlayed = storage.GetDotIntValue(kTotalRvPlayed, 0);
    time24hStartRound = storage.GetDotIntValue(kTime24hStartRound, 0);
    challengeNoticeCount = storage.GetDotIntValue(kChallengeNoticeCount, 0);
    _newRecordPanelTimes = storage.GetDotIntValue(kNewRecordPanelTimes, 0);
    if (firstOpen) {
        firstOpenTime = DateTime::Now();
        storage.SetDotDateTimeValue(kFirstOpenTime, firstOpenTime);
    } else {
        // If no time was saved, the current one is used, which makes today count as the first open
        // day.
        firstOpenTime = storage.GetDotDateTimeValue(kFirstOpenTime, DateTime::Now());
    }

    if (firstOpen) {
        // Drawn before the first events so that they carry the player's group and type too.
        UserDataManager::GetRandomId();
        LoadGroupAndType();
        Dot(DotDefine::first_open);
        DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_activate_app);
        AnalyticsLogManager::Current().SetTrackingUserData("first_open_time", DateTime::Now().ToString());
        // Cleared only after the first-open events have been raised; the next start then takes the
        // other branch and raises none of them.
        SetFirstOpen(false);
    } else {
        LoadGroupAndType();
    }
    if (newRegister) {
        Dot(DotDefine::Newregister);
        DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_complete_registration);
        SetNewRegister(false);
    }
    // Comes after LoadGroupAndType because a login event carries the group and type too.
    DotLoginDays();
    // Guards against a second registration if OnInit runs again, which would handle each day
    // refresh twice.
    if (!listening_) {
        EventManager::AddEventListener(UserDataManager::ON_DAY_REFRESH, this, &DotManager::OnDayRefresh);
        listening_ = true;
    }
}

// Copies group and type into the user data fields that each Dot call reads, so it has to run
// before the first event is raised.
void DotManager::LoadGroupAndType() {
    UserDataManager& user = UserDataManager::Instance();
    user.groupId = UserDataManager::GetGroup();
    user.typeId = UserDataManager::GetTypeId();
    QLog::Log("GroupId:{0}", std::to_string(user.groupId));
}

void DotManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // The app may have been in the background past midnight, so coming back can reach a new login
    // milestone without a restart.
    if (!paused) DotLoginDays();
}

void DotManager::OnDestroy() {
    // The listener was registered with this object's address, so it is removed before the manager
    // is torn down.
    if (listening_) {
        EventManager::RemoveEventListener(UserDataManager::ON_DAY_REFRESH, this, &DotManager::OnDayRefresh);
        listening_ = false;
    }
    Manager::OnDestroy();
}

// --- queries

int DotManager::GetCohortRound() const {
    // Outside the main game there is no cohort round, and -1 marks that; 0 would read as a main
    // game player with no rounds.
    return gameView_->currentGameType() == GameType::MainGame ? totalMainPlayCount : -1;
}

int DotManager::DaysSinceFirstOpenDay() const {
    // Counts calendar days, since the start is midnight of the first open day: opened at 23:00,
    // the player is on day 1 two hours later, when 25 hours have passed since that midnight.
    return static_cast<int>((DateTime::Now() - firstOpenTime.Date()).Days());
}

int DotManager::GetAnalyseDays() const {
    return DaysSinceFirstOpenDay();
}

bool DotManager::IsFirstOpenDay() const {
    // The comparison also covers a device clock set back to before the first open, which gives a
    // negative count.
    return DaysSinceFirstOpenDay() <= 0;
}

bool DotManager::IsDay7NewUser() const {
    // Unlike the calendar count, this runs from the exact time of the first open and in full
    // 24-hour days, so it holds until 192 hours have passed.
    return (DateTime::Now() - firstOpenTime).Days() < 8;
}

bool DotManager::ShouldHandChallenge() const {
    // loginDays holds the highest milestone reported, not a number of visits, so a player whose
    // first return is on day 5 passes this test at once.
    return loginDays >= 2 && gameView_->dailyChallengeStars() <= 2 && challengeNoticeCount <= 1;
}

void DotManager::CheckDotFirstMiniGame() {
    if (!firstOpenMiniGame) return;
    // The flag is cleared before the event is raised, so later calls return early and the event
    // goes out once.
    SetFirstOpenMiniGame(false);
    DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_search);
}

void DotManager::NotifyPlayCount() {
    const IDotGameView& game = *gameView_;
    DotParamGroupPtr group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", GetCohortRound())
        .SetInt("CohortDay", GetAnalyseDays())
        .SetInt("CurRound", totalPlayCount)
        .SetInt("GameType", game.reallyCurrentGameType())
        .SetInt("ShapeType", game.shapeType())
        .SetInt("EasyLevel", game.easyLevel());
    // The start shape is sent for the main game only; in other modes the key is left out instead
    // of being sent with a filler value.
    if (game.currentGameType() == GameType::MainGame) group->SetInt("StartShape", game.startShape());
    Dot(DotDefine::StartRoundxxx, std::move(group));
}

// Sets the count without the setter's side effects: no round event is raised and the daily round
// counter does not move.
void DotManager::ResumeTotalPlayCount(int count) {
    totalPlayCount = count;
    Storage().SetDotIntValue(kTotalPlayCount, count);
}

// Unlike SetGuideStep, this can also move the step backwards, and it raises no event.
void DotManager::ResumeGuideStep(int step) {
    guideStep = step;
    Storage().SetDotIntValue(kGuideStep, step);
}

// Rounds a day count down to its milestone. Days up to 6 stand for themselves; 10 gives 7, 45
// gives 30 and 150 gives 120. The result never falls as days grow, which DotLoginDays needs for
// its comparison.
int DotManager::LoginDayBucket(int days) {
    if (days <= 6) return days;
    if (days < 14) return 7;
    if (days < 30) return 14;
    if (days < 180) return days < 60 ? 30 : days < 90 ? 60 : days < 120 ? 90 : 120;
    if (days >= 360) return 360;
    // Integer division drops the rest of a 30-day step: day 215 gives 180 + 35 / 30 * 30 = 210,
    // and day 359 gives 330.
    return 180 + (days - 180) / 30 * 30;
}

void DotManager::DotLoginDays() {
    const int days = DaysSinceFirstOpenDay();
    if (days <= 0) return;
    const int bucket = LoginDayBucket(days);
    // Each milestone is reported once, and missed ones are not made up for: a player away from day
    // 1 to day 5 gets the event for 5 and none for 1 to 4.
    if (loginDays >= bucket) return;
    const std::string name = DotDefine::Format(DotDefine::login_D, bucket);
    // Milestones above 180 share the table row of login_180D but keep their own event names; those
    // up to 180 are looked up under their own name.
    if (bucket > 180) {
        DotTemplate(DotDefine::login_180D, name);
    } else {
        Dot(name);
    }
    loginDays = bucket;
    Storage().SetDotIntValue(kLoginDays, bucket);
    switch (bucket) {
        case 1:
            DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_spent_credits);
            break;
        case 2:
            DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_content_view);
            break;
        case 3:
            DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_add_payment_info);
            break;
        case 7:
            DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_rate);
            break;
        default:
            break;
    }
}

void DotManager::OnDayRefresh() {
    // Resetting goes through the setters, so a counter already at 0 does nothing, while a used
    // booster or round counter also sends its running count event with the value 0.
    SetItemUsedOneDay(0);
    SetTime24hRvPlayed(0);
    SetTime24hStartRound(0);
    SetChallengeNoticeCount(0);

    DotParamPtr today = DotFactory::GetParam();
    today->SetString("time", ShortDate(DateTime::Now()));
    Dot(DotDefine::active, std::move(today));

    const IDotGameView& game = *gameView_;
    DotParamGroupPtr stock = DotFactory::GetParamGroup();
    stock->SetInt("BoosterUndo", game.propCount(EPropType::Undo))
        .SetInt("BoosterHammer", game.propCount(EPropType::Hammer))
        .SetInt("BoosterMagnet", game.propCount(EPropType::Magnet))
        .SetInt("BoosterNext", game.propCount(EPropType::NextDice));
    Dot(DotDefine::number_booster, std::move(stock));
}

// --- counters

bool DotManager::StoreIfChanged(int& field, std::string_view key, int value) {
    // The result tells a setter whether to go on to its events, so setting the same value twice
    // neither saves nor reports it again.
    if (field == value) return false;
    field = value;
    Storage().SetDotIntValue(key, value);
    return true;
}

// The flag setters save on every call, without the comparison the counters make, and raise no
// events themselves.
void DotManager::SetRespinUser(bool value) {
    _respinUser = value;
    Storage().SetDotBoolValue(kRespinUser, value);
}

void DotManager::SetFirstOpen(bool value) {
    firstOpen = value;
    Storage().SetDotBoolValue(kFirstOpen, value);
}

void DotManager::SetFirstOpenMiniGame(bool value) {
    firstOpenMiniGame = value;
    Storage().SetDotBoolValue(kFirstOpenMiniGame, value);
}

void DotManager::SetNewRegister(bool value) {
    newRegister = value;
    Storage().SetDotBoolValue(kNewRegister, value);
}

void DotManager::SetUnlockChallenge(bool value) {
    unlockChallenge = value;
    Storage().SetDotBoolValue(kUnlockChallenge, value);
}

void DotManager::SetGuideStep(int step) {
    // Progress only moves forward, so replaying an earlier step reports nothing. A jump from 0 to
    // 3 reports step 3 alone, and steps above 4 are saved without an event.
    if (step <= guideStep) return;
    guideStep = step;
    Storage().SetDotIntValue(kGuideStep, step);
    if (step == 0) {
        Dot(DotDefine::EnterNewUserTeach);
    } else if (step >= 1 && step <= 3) {
        Dot(std::string(DotDefine::FinishNewUserStep) + std::to_string(step));
    } else if (step == 4) {
        Dot(DotDefine::FinishAllNewUserSteps);
        DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_tutorial_completion);
    }
}

void DotManager::SetItemUsedOneDay(int value) {
    if (!StoreIfChanged(itemUsedOneDay, kItemUsedOneDay, value)) return;
    QLog::Log("Item Used One day:" + std::to_string(value));
    if (IsMark(kDailyBoosterMarks, value))
        Dot(std::string(DotDefine::time24hbooster) + std::to_string(value));
    // Sent for every change, besides the event for an exact mark: a count of 7 raises both, 6 only
    // this one.
    DotParamPtr count = DotFactory::GetParam();
    count->SetInt("count", value);
    Dot(DotDefine::time24hboosterx, std::move(count));
}

void DotManager::SetTotalPlayCount(int value) {
    if (!StoreIfChanged(totalPlayCount, kTotalPlayCount, value)) return;
    // At 10, for instance, this raises startround10 and then the checkout event.
    if (std::find(fireRounds.begin(), fireRounds.end(), value) != fireRounds.end()) {
        Dot("startround" + std::to_string(value));
        if (value == 10) DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_initiated_checkout);
        if (value == 20) DotTemplate(DotDefine::facebook_tempalte, DotDefine::fb_mobile_achievement_unlocked);
    }
    // Counts one daily round per change of the total, whatever its size: going from 5 to 8 adds 1,
    // not 3. A value loaded by ResumeTotalPlayCount adds none.
    SetTime24hStartRound(time24hStartRound + 1);
}

void DotManager::SetTotalMainPlayCount(int value) {
    StoreIfChanged(totalMainPlayCount, kTotalMainPlayCount, value);
}

void DotManager::SetShowRatePanelCount(int value) {
    StoreIfChanged(showRatePanelCount, kShowRatePanelCount, value);
}

void DotManager::SetTime24hRvPlayed(int value) {
    if (!StoreIfChanged(time24hRvPlayed, kTime24hRvPlayed, value)) return;
    if (IsMark(kDailyRvMarks, value)) Dot(DotDefine::Format(DotDefine::time24hRV, value));
}

void DotManager::SetTotalRvPlayed(int value) {
    if (!StoreIfChanged(totalRvPlayed, kTotalRvPlayed, value)) return;
    // All the marks share the ShowRvTotal row, while the number goes into the event name, so
    // adding a mark needs no row of its own.
    if (IsMark(kTotalRvMarks, value))
        DotTemplate(DotDefine::ShowRvTotal, DotDefine::Format(DotDefine::ShowRvStr, value));
}

void DotManager::SetTime24hStartRound(int value) {
    if (!StoreIfChanged(time24hStartRound, kTime24hStartRound, value)) return;
    DotParamPtr round = DotFactory::GetParam();
    round->SetInt("Round", value);
    Dot(DotDefine::time24hstartroundX, std::move(round));
    // The first ten rounds of a day also get a numbered event: round 3 raises both, round 11 only
    // the general one with its Round parameter, and the daily reset to 0 likewise.
    if (value >= 1 && value <= 10) Dot(DotDefine::Format(DotDefine::time24hstartround, value));
}

void DotManager::SetChallengeNoticeCount(int value) {
    StoreIfChanged(challengeNoticeCount, kChallengeNoticeCount, value);
}

void DotManager::SetNewRecordPanelTimes(int value) {
    StoreIfChanged(_newRecordPanelTimes, kNewRecordPanelTimes, value);
}

}  // namespace quell
