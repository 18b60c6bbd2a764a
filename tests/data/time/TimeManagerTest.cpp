/*
 * Runs the time manager on a clock and frame times set by the test, and checks server time
 * conversion, time stamps and the half-hourly upload of progress. The fixture plugs one fake
 * object into the manager as both uploader and round counter, then registers the manager with a
 * driver that delivers the frames. Uploads announce themselves by an event, which is also what
 * restarts the manager's count of play time.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/manager/ManagerLogic.h"
#include "core/procedure/ProcedureManager.h"
#include "core/time/TimeUtils.h"
#include "data/time/TimeManager.h"
#include "tests/data/storage/StorageFixture.h"

namespace quell {
namespace {

class FakeLogin final : public IProgressUploader, public IRoundCounter {
public:
    // As the login service does: every upload announces itself.
    void Upload() override {
        ++uploads;
        // The manager reacts to this event whoever raises it, as the test with an upload started
        // elsewhere shows.
        EventManager::TriggerEvent(TimeManager::ON_UPLOAD_START);
    }
    int totalPlayCount() const override { return rounds; }

    int uploads = 0;
    int rounds = 0;
};

class TimeManagerTest : public testing::StorageFixture {
protected:
    TimeManagerTest() {
        time().SetUploader(&login);
        time().SetRoundCounter(&login);
        // Half-second frames; the driver's slow pass reaches the time manager once a second.
        logic.SetDeltaTimeSource([] { return 0.5f; });
        logic.RegisterManager(&time(), LogicWeight::SYSTEM);
        logic.OnInit(LogicWeight::GAME);
    }
    ~TimeManagerTest() override {
        // The manager is shared and outlives the fixture. The driver is shut down and both
        // pointers are taken back before the fake login is destroyed, or the manager would keep
        // pointers to a dead object.
        logic.OnDestroy();
        time().SetUploader(nullptr);
        time().SetRoundCounter(nullptr);
        // Also a shared setting; left on by the network test, it would stop the clock in later
        // tests.
        ProcedureManager::Instance().ignoreNetwork = false;
    }

    TimeManager& time() { return TimeManager::Instance(); }

    void PlaySeconds(int seconds) {
        // Two frames of half a second make one second, so 1799 seconds are 3598 updates.
        for (int i = 0; i < seconds * 2; ++i) logic.OnUpdate();
    }

    FakeLogin login;
    ManagerLogic logic;
};

TEST_F(TimeManagerTest, ServerTimesReadAsTheDeviceTimeOfTheSameInstant) {
    clock->SetOffset(8 * 3600);
    // The difference is device time minus server time, so adding 90 to a server stamp gives the
    // device's time again.
    const std::int64_t server = TimeManager::GetTimeStamp(true) - 90;  // the device is 90 s ahead
    time().OnServerTimeGet(server);
    EXPECT_EQ(time().timeDifference(), 90);
    EXPECT_EQ(log.Count("时间差为：90"), 1);
    EXPECT_EQ(time().GetClientTimeByServer(server), DateTime::Now());
    EXPECT_EQ(time().GetClientTimeByServer(server - 3600), DateTime::Now().AddHours(-1));
    // The expected ticks come from the plain stamp, so the eight-hour zone offset does not enter
    // them.
    EXPECT_EQ(time().GetClientTimestampByServer(server),
              TimeManager::GetTimeStamp(true) * 10'000'000 + 621'355'968'000'000'000);

    // The difference is kept, and the next run starts from it.
    Restart();
    EXPECT_EQ(storage().GetUserLongValue("time_difference", 0), 90);
    // Changing the stored value before OnInit shows that the difference is really read back: 45
    // replaces the 90 still known from before.
    storage().SetUserLongValue("time_difference", 45);
    time().OnInit();
    EXPECT_EQ(time().timeDifference(), 45);
    EXPECT_EQ(time().GetClientTimeByServer(TimeManager::GetTimeStamp(true) - 45), DateTime::Now());
}

TEST_F(TimeManagerTest, StampsInMillisecondsCarryTheCurrentSecondsMilliseconds) {
    clock->Set(1'709'632'800'123);
    EXPECT_EQ(TimeManager::GetTimeStamp(true), 1'709'632'800);
    EXPECT_EQ(TimeManager::GetTimeStamp(false), 1'709'632'800'123);
    EXPECT_EQ(TimeManager::GetTimeStamp(false), 1000 * TimeManager::GetTimeStamp(true) + 123);
}

TEST_F(TimeManagerTest, ProgressIsUploadedEveryHalfHourOfPlayInWhichARoundWasStarted) {
    login.rounds = 1;
    // One second short of the 1800 that make half an hour.
    PlaySeconds(1799);
    EXPECT_EQ(login.uploads, 0);
    PlaySeconds(1);
    EXPECT_EQ(login.uploads, 1);
    EXPECT_EQ(time().timeElapse(), 0.0f);

    // No round in the next half hour: nothing to upload.
    PlaySeconds(1800);
    EXPECT_EQ(login.uploads, 1);

    // An upload started elsewhere restarts the half hour.
    login.rounds = 2;
    // These 1000 seconds bring no upload although a new round was started, so the half hour
    // without a round must have restarted the count as well.
    PlaySeconds(1000);
    EventManager::TriggerEvent(TimeManager::ON_UPLOAD_START);
    // Without the restart, 1000 + 1799 seconds would be well past the half hour.
    PlaySeconds(1799);
    EXPECT_EQ(login.uploads, 1);
    PlaySeconds(1);
    EXPECT_EQ(login.uploads, 2);
}

TEST_F(TimeManagerTest, WithoutNetworkTheClockStands) {
    ProcedureManager::Instance().ignoreNetwork = true;
    login.rounds = 3;
    // More than two half hours with rounds started, so the standing clock is what prevents the
    // upload.
    PlaySeconds(4000);
    EXPECT_EQ(login.uploads, 0);
    EXPECT_EQ(time().timeElapse(), 0.0f);
}

}  // namespace
}  // namespace quell
