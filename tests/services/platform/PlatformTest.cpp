/*
 * Drives the desktop platform bridge and checks what reaches the services behind it. The first two
 * tests call the address functions directly. The others install a DesktopPlatform over fake
 * services, call it through BasePlatform or NotificationUtil, then read the result from the fakes,
 * the analytics events or the captured log. The bridge is one installed instance, so the fixture
 * puts it in place before each test and takes it out afterwards. The reminder test also needs
 * notification texts registered before it schedules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/QLog.h"
#include "core/time/TimeUtils.h"
#include "data/tables/TableNotificationDao.h"
#include "engine/sdk/FakePlatformSdks.h"
#include "services/platform/BasePlatform.h"
#include "services/platform/NotificationUtil.h"
#include "services/platform/PlatformAddress.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

TEST(PlatformAddress, OnlyWebAndMailAddressesWithoutControlCharactersAreOpened) {
    struct Case {
        std::string address;
        bool openable;
    };
    // The case with an embedded zero passes its length, 21, which is the 20 visible characters
    // plus the zero. Without the length the string would end before the zero and be an ordinary
    // openable address. The last case holds two bytes above 0x7f, so a check for control
    // characters must not take such bytes for negative values below the space.
    const std::vector<Case> cases = {
        {"https://store.example/details?id=1", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"mailto:?subject=Join%20Me!", true},
        {"market://details?id=com.pipforge.quellbrook.puzzle", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-e https://example.org", false},
        {"https://", false},
        {"", false},
        {"https://example.org/\nX-Header: 1", false},
        {std::string("https://example.org/\0", 21), false},
        {"https://example.org/\x7f", false},
        {"https://example.org/\t", false},
        {"https://example.org/caf\xc3\xa9", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
}

TEST(PlatformAddress, MailSubjectAndBodyArePercentEncoded) {
    // The encoding works on UTF-8 bytes, so the single letter é becomes the two groups %C3%A9, and
    // the line break becomes %0A.
    EXPECT_EQ(BuildMailAddress("support@pipforge.example", "Pipforge's Player FeedBack",
                               "UserId:7\nVersion:1.0 & more?=#é"),
              "mailto:support@pipforge.example?subject=Pipforge%27s%20Player%20FeedBack"
              "&body=UserId%3A7%0AVersion%3A1.0%20%26%20more%3F%3D%23%C3%A9");
    // The @ stays as it is while the space and the question mark are encoded. Empty subject and
    // body still leave both fields in the address.
    EXPECT_EQ(BuildMailAddress("a b?c@x", "", ""), "mailto:a%20b%3Fc@x?subject=&body=")
        << "nothing in the address can start a header of its own";
}

// The desktop bridge over scripted services, with fake analytics to see its events.
class DesktopPlatformTest : public testing::AnalyticsFixture {
protected:
    DesktopPlatformTest() {
        StartDots();
        PlatformServices services;
        services.notifications = Keep(notifications);
        services.addresses = Keep(addresses);
        services.vibration = Keep(vibration);
        BasePlatform::Install(std::make_unique<DesktopPlatform>(std::move(services)));
    }
    // This body runs before the members and the base fixture are destroyed, so the bridge is
    // uninstalled while the texts and the analytics are still there.
    ~DesktopPlatformTest() override { BasePlatform::Install(nullptr); }

    template <class T>
    static std::unique_ptr<T> Keep(T*& observer) {
        auto owned = std::make_unique<T>();
        observer = owned.get();
        return owned;
    }
    // Builds the table as JSON, with ids counted from 1 and the id repeated in each text. Two rows
    // give ids "1" and "2" with titles T1 and T2 and contents C1 and C2, so a test can tell from a
    // title which row it came from.
    void LoadNotificationTexts(int rows) {
        std::string json = "[";
        for (int i = 1; i <= rows; ++i)
            json += (i > 1 ? "," : "") + std::string(R"({"id":")") + std::to_string(i) + R"(","title":"T)" +
                    std::to_string(i) + R"(","content":"C)" + std::to_string(i) + R"("})";
        texts.LoadData(json + "]");
        texts.Register();
    }

    BasePlatform& platform() { return BasePlatform::Instance(); }

    engine::FakeNotifications* notifications = nullptr;
    engine::FakeAddressOpener* addresses = nullptr;
    engine::FakeVibration* vibration = nullptr;
    TableNotificationDao texts;
};

TEST_F(DesktopPlatformTest, MailShareAndStorePageBecomeCheckedAddresses) {
    platform().SendMail("support@pipforge.example", "Hi there", "a&b");
    platform().RateUs("https://store.example/app");
    platform().RateUs("market://details?id=x");  // no desktop handler for it: refused
    platform().Share("", "这游戏真好玩，快来下载吧！", "");
    // Four calls but three openings, since the market address is refused. The check is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(addresses->opened.size(), 3u);
    EXPECT_EQ(addresses->opened[0], "mailto:support@pipforge.example?subject=Hi%20there&body=a%26b");
    EXPECT_EQ(addresses->opened[1], "https://store.example/app");
    const std::string& share = addresses->opened[2];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(share.rfind("mailto:?subject=Join%20Me%21&body=", 0), 0u) << share;
    EXPECT_NE(share.find(PercentEncode(platform().storePageUrl)), std::string::npos) << share;
    EXPECT_EQ(share.find(' '), std::string::npos);
    EXPECT_EQ(log.Count("BasePlatform SendMail..."), 1);
    EXPECT_EQ(log.Count("BasePlatform Share..."), 1);
    // Both calls are logged, the refused one too, so this line does not show that an address was
    // opened.
    EXPECT_EQ(log.Count("BasePlatform RateUs..."), 2);
    EXPECT_FALSE(platform().OpenUrl("https://example.org/\r\nx"));
    EXPECT_EQ(addresses->opened.size(), 3u);
}

TEST_F(DesktopPlatformTest, NotificationsGoToTheCommonChannelAndAreCancelledTogether) {
    const DateTime fire = DateTime::Now().AddDays(3);
    TableNotification row;
    row.id = "4";
    row.title = "Come back";
    row.content = "Your dice miss you";
    platform().AddNoti(row, fire);
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    const engine::LocalNotification& n = notifications->scheduled[0];
    EXPECT_EQ(n.channelId, "channel_common");
    EXPECT_EQ(n.title, "Come back");
    EXPECT_EQ(n.text, "Your dice miss you");
    EXPECT_EQ(n.intentData, "4");
    // The timestamp is multiplied by 1000 because the notification holds its time in milliseconds.
    EXPECT_EQ(n.fireTimeMillis, TimeUtils::GetTimeStamp(fire) * 1000);
    EXPECT_TRUE(n.autoCancel);
    ASSERT_FALSE(notifications->channels.empty());
    EXPECT_EQ(notifications->channels[0].name, "Common Channel");
    EXPECT_TRUE(notifications->channels[0].highImportance);
    // A single cancel call is expected to empty the whole schedule, however many reminders stand
    // in it.
    platform().RemoveNoti();
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(notifications->cancels, 1);
}

TEST_F(DesktopPlatformTest, OpenedFromANotificationRaisesItsEventsAndStampsTheTime) {
    platform().CheckClickNoti();
    // Drops the events raised so far, so that the emptiness check below sees only the next call.
    ForgetEvents();
    notifications->openedWith = std::nullopt;
    platform().CheckClickNoti();
    EXPECT_TRUE(Take(*tracking).empty() && Take(*metrics).empty()) << "not opened from one: nothing";

    notifications->openedWith = "5";
    // Cleared so that the property found at the end must come from the call below.
    tracking->userProperties.clear();
    platform().CheckClickNoti();
    std::vector<std::string> names;
    // The names from all four services are put in one list, because the test asks whether the
    // events were raised and not which service got them.
    for (engine::FakeAnalyticsSdk* sdk : {metrics, tracking, attribution, social})
        for (const std::string& name : sdk->EventNames()) names.push_back(name);
    EXPECT_NE(std::find(names.begin(), names.end(), "clicknoti"), names.end());
    // The second event name is the first with the notification's data, "5", appended.
    EXPECT_NE(std::find(names.begin(), names.end(), "clicknoti5"), names.end());
    ASSERT_FALSE(tracking->userProperties.empty());
    EXPECT_EQ(tracking->userProperties.back().first, "click_noti_time");
}

TEST_F(DesktopPlatformTest, VibrationReachesTheDevice) {
    platform().Vibrate();
    EXPECT_EQ(vibration->vibrations, 1);
    EXPECT_EQ(log.Count("BasePlatform Vibrate..."), 1);
}

// Days from now of each scheduled reminder, for a player first seen `age` days ago.
TEST_F(DesktopPlatformTest, TheReminderPlanFollowsTheFirstWeek) {
    LoadNotificationTexts(8);
    std::vector<int> standing(NotificationUtil::notiDays.begin(), NotificationUtil::notiDays.end());
    // Expected days for a player in the first week: the daily reminders in `first`, then each
    // standing day moved back by `by`. With `by` 3 and a standing day d, the list runs 1, 2, 3 and
    // goes on with 3 + d. `first` is taken by value, so it can be extended and returned.
    auto shifted = [&standing](int by, std::vector<int> first) {
        for (int d : standing) first.push_back(by + d);
        return first;
    };
    struct Case {
        double age;
        std::vector<int> days;
    };
    // The shift is the number of whole days left out of seven: two hours of age leave 6, and 3.5
    // days leave 3. At 7.5 days the shift is 0, which gives the same list as the standing plan.
    // Ages must rise from case to case, as the loop only moves time by the difference.
    const std::vector<Case> cases = {
        {2.0 / 24, shifted(6, {1, 2, 3, 4, 5, 6})},  // 6 whole days left of the first week
        {3.5, shifted(3, {1, 2, 3})},
        {7.5, shifted(0, {})},  // still a new player, no day left
        {10.0, standing},       // past the eighth day
    };
    double aged = 0.0;
    for (const Case& c : cases) {
        // Time adds up over the cases, so only the step from the previous age is advanced: from
        // 3.5 to 7.5 that is 4 days.
        AdvanceDays(c.age - aged);
        aged = c.age;
        notifications->scheduled.clear();
        NotificationUtil::ScheduleAll();
        // Read after scheduling and compared exactly, so the clock must still show the same second
        // as when the plan was made.
        const std::int64_t now = TimeUtils::GetTimeStamp(DateTime::Now()) * 1000;
        std::vector<int> days;
        for (const engine::LocalNotification& n : notifications->scheduled) {
            EXPECT_EQ((n.fireTimeMillis - now) % 86'400'000, 0) << "the time of day is kept";
            days.push_back(static_cast<int>((n.fireTimeMillis - now) / 86'400'000));
            // Which text is chosen is left open; the id only has to be one of the 8 loaded rows.
            // The title check then shows that title and id come from the same row.
            const int id = std::stoi(n.intentData);
            EXPECT_TRUE(id >= 1 && id <= 8) << n.intentData;
            EXPECT_EQ(n.title, "T" + n.intentData);
        }
        // Compares the order as well as the values, so reminders must be scheduled from the
        // nearest day to the farthest.
        EXPECT_EQ(days, c.days) << "age " << c.age;
    }
}

}  // namespace
}  // namespace quell
