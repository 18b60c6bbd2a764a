/*
 * Moves a simulated clock across days and restarts and checks which of the player's counters are
 * reset, kept or saved. The fixture counts day refresh events, while a restart followed by OnInit
 * makes the manager read its values back from storage. A day refresh is tried by calling
 * CheckDayRefresh or by resuming from a pause, and it depends on the local calendar date. The
 * remaining tests cover the rating offer, the flags of the add buttons and the randomly drawn
 * group and type.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/ScriptedRandom.h"
#include "core/time/TimeUtils.h"
#include "data/user/UserDataManager.h"
#include "tests/data/storage/StorageFixture.h"

namespace quell {
namespace {

class UserDataManagerTest : public testing::StorageFixture {
protected:
    UserDataManagerTest() {
        // Listens before OnInit, so that a refresh raised during start-up would be counted too.
        EventManager::AddEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                       &UserDataManagerTest::OnDayRefresh);
        user().OnInit();
    }
    ~UserDataManagerTest() override {
        // The event manager keeps a pointer to this object, which must be gone before the fixture
        // is destroyed.
        EventManager::RemoveEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                          &UserDataManagerTest::OnDayRefresh);
    }

    UserDataManager& user() { return UserDataManager::Instance(); }

    void RestartGame() {
        Restart();
        user().OnInit();
    }

    // Moves the wall clock to a local time of the zone it is set to.
    void SetLocalTime(int year, int month, int day, int hour, int minute, int second = 0) {
        // The conversion uses the offset the clock has at this moment, so a test that changes the
        // zone has to call SetOffset first.
        clock->Set(clock->FromLocal(engine::LocalDateTime{year, month, day, hour, minute, second, 0}));
    }

    void OnDayRefresh() { ++refreshes; }

    int refreshes = 0;
};

TEST_F(UserDataManagerTest, TheFirstCheckAfterInstallRefreshesTheDay) {
    // Zero differs from the value after a refresh, so the 1 expected below can come only from the
    // refresh.
    user().SetWheelRemainTimes(0);
    user().CheckDayRefresh();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(user().GetWheelRemainTimes(), 1);
    EXPECT_EQ(user().TotalPlayDay(), 1);
    EXPECT_EQ(user().PlayDay(), 1);
    EXPECT_EQ(user().TodayPlayCount(), 0);
    EXPECT_EQ(user().TimeLastLogin(), DateTime::Now());
}

struct Zone {
    const char* name;
    int offsetSeconds;
};

// The base is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DayRefreshAcrossZones : public UserDataManagerTest, public ::testing::WithParamInterface<Zone> {};

INSTANTIATE_TEST_SUITE_P(Zones, DayRefreshAcrossZones,
                         ::testing::Values(Zone{"UtcMinus10", -10 * 3600}, Zone{"UtcMinus5", -5 * 3600},
                                           Zone{"Utc", 0}, Zone{"UtcPlus5h30", 5 * 3600 + 1800},
                                           Zone{"UtcPlus8", 8 * 3600}, Zone{"UtcPlus14", 14 * 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DayRefreshAcrossZones, OneRefreshPerCalendarDayWhateverTheRestarts) {
    clock->SetOffset(GetParam().offsetSeconds);
    SetLocalTime(2024, 3, 5, 23, 58);
    RestartGame();
    user().CheckDayRefresh();
    ASSERT_EQ(refreshes, 1);

    // Gives the counters values that differ from their reset state, so both a wrong reset and a
    // missing one would show.
    user().SetTodayPlayCount(3);
    user().SetTodayNewGameRvPopCount(2);
    user().SetTodayPackPopCount(4);
    user().SetWheelRemainTimes(0);

    // Back from the background and after a restart, still on the same day: nothing is reset.
    SetLocalTime(2024, 3, 5, 23, 59, 30);
    // A trip to the background and back. Resuming checks the day, and here it must find the same
    // date.
    user().OnPause(true);
    user().OnPause(false);
    RestartGame();
    user().CheckDayRefresh();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(user().TodayPlayCount(), 3);
    EXPECT_EQ(user().TodayNewGameRvPopCount(), 2);
    EXPECT_EQ(user().GetWheelRemainTimes(), 0);

    // Two minutes later it is the next day.
    SetLocalTime(2024, 3, 6, 0, 1);
    // Resuming is enough to refresh, with no call to CheckDayRefresh. Only minutes have passed
    // since the last refresh, so the change of date decides, not 24 hours elapsed.
    user().OnPause(false);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(user().TotalPlayDay(), 2);
    EXPECT_EQ(user().PlayDay(), 2);

    // A restart later that day keeps every reset counter reset.
    SetLocalTime(2024, 3, 6, 9, 0);
    // The counters are read after a restart, so the refresh must have saved its resets, not just
    // changed them in memory.
    RestartGame();
    user().CheckDayRefresh();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(user().TodayPlayCount(), 0);
    EXPECT_EQ(user().TodayNewGameRvPopCount(), 0);
    EXPECT_EQ(user().TodayPackPopCount(), 0);
    EXPECT_EQ(user().VipButtonClicked(), 0);
    EXPECT_EQ(user().GetWheelRemainTimes(), 1);
    EXPECT_EQ(user().TotalPlayDay(), 2);

    // The saved login names the same instant when read back in another zone.
    const std::int64_t loginInstant = TimeUtils::GetTimeStamp(user().TimeLastLogin());
    // Three hours further west the local reading of the login changes, but its time stamp must
    // not.
    clock->SetOffset(GetParam().offsetSeconds - 3 * 3600);
    RestartGame();
    EXPECT_EQ(TimeUtils::GetTimeStamp(user().TimeLastLogin()), loginInstant);
}

TEST_F(UserDataManagerTest, TimeLastQuitOnlyMovesForward) {
    user().OnPause(true);
    const DateTime quit = user().TimeLastQuit();
    // Sets the clock back one minute, so the quit time offered next lies before the recorded one
    // and is ignored, in memory and in storage.
    clock->Advance(-60'000);
    user().SetTimeLastQuit(DateTime::Now());
    EXPECT_EQ(user().TimeLastQuit(), quit);
    RestartGame();
    EXPECT_EQ(user().TimeLastQuit(), quit);
}

TEST_F(UserDataManagerTest, CountersReadBackAfterARestart) {
    user().SetTotalPackPopCount(17);
    user().SetCurrentScore(1200);
    user().SetHasGuide(false);
    user().SetBoughtStartPack(true);
    user().SetIsFiretPlayChain(false);
    user().SetNewGameRvPopCd(3);
    RestartGame();
    EXPECT_EQ(user().TotalPackPopCount(), 17);
    EXPECT_EQ(user().GetCurrentScore(), 1200);
    EXPECT_FALSE(user().HasGuide());
    EXPECT_TRUE(user().BoughtStartPack());
    EXPECT_FALSE(user().IsFiretPlayChain());
    EXPECT_EQ(user().NewGameRvPopCd(), 3);
    // Reads storage directly, which fixes the key itself: under another name, counts already saved
    // would no longer be found.
    EXPECT_EQ(storage().GetUserIntValue("total_pack_pop_count", 0), 17);
}

TEST_F(UserDataManagerTest, StampsOfEarlierVersionsStillRead) {
    // Stores the login as a plain integer of seconds; reading must accept that form as well.
    storage().SetUserIntValue("time_last_login", 1'709'600'000);
    RestartGame();
    EXPECT_EQ(TimeUtils::GetTimeStamp(user().TimeLastLogin()), 1'709'600'000);
}

TEST_F(UserDataManagerTest, TheRatePanelWaitsTwoCalendarDaysAndTwoRounds) {
    // The first start records now as the last offer.
    EXPECT_EQ(storage().GetUserDateTimeValue("item_last_rate_time", DateTime()), DateTime::Now());
    // Nine rounds are more than enough, so the refusal on 6 March is due to the date alone.
    user().SetTodayPlayCount(9);
    SetLocalTime(2024, 3, 6, 23, 0);
    EXPECT_FALSE(user().CheckPopRatePanel());
    // Just 65 minutes later the date condition holds, and now the single round is what blocks the
    // offer.
    SetLocalTime(2024, 3, 7, 0, 5);
    user().SetTodayPlayCount(1);
    EXPECT_FALSE(user().CheckPopRatePanel());
    user().SetTodayPlayCount(2);
    // A true answer also records the current time as the last offer, so the call is not a mere
    // query: repeated at once, it gives false.
    EXPECT_TRUE(user().CheckPopRatePanel());
    EXPECT_EQ(user().LastRateTime(), DateTime::Now());
    EXPECT_FALSE(user().CheckPopRatePanel());
}

TEST_F(UserDataManagerTest, OnlyBoostersWithAnAddButtonKeepTheFlag) {
    // Diamond has no flag, so marking it changes nothing and must not leave a key in the save file
    // either.
    user().MarkPropAddClicked(EPropType::Diamond);
    EXPECT_FALSE(user().IsPropAddClicked(EPropType::Diamond));
    EXPECT_FALSE(
        storage()
            .saveFiles()
            ->HasKey(storage().GetStorageSetting(StorageManager::FILE_USERDATA), "diamond_add_clicked")
            .value_or(true));
    for (EPropType type : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet, EPropType::NextDice}) {
        // Checked before each mark, so marking one booster must not set the flag of the next.
        EXPECT_FALSE(user().IsPropAddClicked(type));
        user().MarkPropAddClicked(type);
        EXPECT_TRUE(user().IsPropAddClicked(type));
    }
    EXPECT_TRUE(storage().GetUserBoolValue("next_dice_add_clicked", false));
}

TEST_F(UserDataManagerTest, AMissingGroupOrTypeIsDrawnOnceAndKept) {
    // The scripted numbers are handed out in order, so the group has to be asked for first to get
    // the 3.
    ScriptedRandom scripted({3, 5});
    ScopedRandom installed(scripted);
    EXPECT_EQ(UserDataManager::GetGroup(), 3);
    EXPECT_EQ(UserDataManager::GetTypeId(), 5);
    EXPECT_EQ(UserDataManager::GetGroup(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("type", -1), 5);
    // Three calls made only two draws: the second GetGroup read the stored value.
    EXPECT_EQ(scripted.intRequests(), (std::vector<std::pair<int, int>>{{1, 5}, {1, 6}}));
}

}  // namespace
}  // namespace quell
