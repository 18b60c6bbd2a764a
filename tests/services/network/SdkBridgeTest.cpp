/*
 * Checks the bridge between the game and the platform's SDK: start-up jobs, device id, screen
 * notch, callbacks that arrive as text and the server list, and after them event logging and
 * social login on the desktop. The fixture swaps the platform API for a recording one through
 * `makeApi`, so `calls` shows what the bridge asked for and in which order. Tests then call the
 * bridge's callbacks directly, with text such as a platform would send. The managers are
 * singletons, so what a test puts into them has to be taken out again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/sdk/DesktopSocialLogin.h"
#include "services/platform/SDKMgr.h"
#include "tests/services/network/LoginFixture.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

using testing::LoginFixture;

// A global with a plain function, because the listener is added as a function pointer and cannot
// capture the fixture. The fixture's constructor sets it back to 0.
int g_sdkReceived = 0;
void CountSdkReceived() {
    ++g_sdkReceived;
}

// The channel API as a test sees it: what the bridge asked of it.
class RecordingApi : public SDKAPIBase {
public:
    // Keeps a reference to the fixture's list, not a copy, so the list has to outlive this object.
    explicit RecordingApi(std::vector<std::string>& calls) : calls_(calls) {}
    void InitSDK() override { calls_.push_back("InitSDK"); }
    void ScreenLiuHaiAdaptation() override { calls_.push_back("ScreenLiuHaiAdaptation"); }
    void GameEvent(const std::string& id) override { calls_.push_back("GameEvent " + id); }
    void Exit() override { calls_.push_back("Exit"); }
    std::optional<std::string> GetDeviceInfo() override {
        calls_.push_back("GetDeviceInfo");
        return std::string("abcdef0123456789");
    }

private:
    std::vector<std::string>& calls_;
};

class SdkBridge : public LoginFixture {
protected:
    SdkBridge() {
        g_sdkReceived = 0;
        sdk.Reset();
        sdk.makeApi = [this] { return std::make_unique<RecordingApi>(calls); };
    }
    ~SdkBridge() override {
        // The test's factory captured `this`, which is about to go. Left in the singleton, it
        // would hand later tests an API that writes into a dead list.
        sdk.makeApi = [] { return std::make_unique<SDKAPIForDesktop>(); };
        sdk.Reset();
    }
    SDKMgr& sdk = SDKMgr::Instance();
    std::vector<std::string> calls;
};

TEST_F(SdkBridge, TheDeviceIdIsAskedForOnceAndLoggedOnlyInPart) {
    // The manager must hold no id at first, or the job would not ask for one and `GetDeviceInfo`
    // would be absent from the calls.
    net().SetDeviceId("");
    EventManager::AddEventListener("OnSdkReceived", &CountSdkReceived);
    auto job = std::make_shared<SDKInitJob>();
    job->Start();
    // Starting is not enough: the job needs frames to finish, so nothing may count on the id right
    // after Start.
    EXPECT_FALSE(job->hasCompleted());
    Frames(3);
    EXPECT_EQ(job->status(), JobStatus::Success);
    EXPECT_EQ(calls, (std::vector<std::string>{"InitSDK", "ScreenLiuHaiAdaptation", "GetDeviceInfo"}));
    EXPECT_EQ(net().DeviceId(), "abcdef0123456789");
    EXPECT_EQ(storage().GetHistoryStringValue("device_id", ""), "abcdef0123456789");
    EXPECT_EQ(g_sdkReceived, 1);
    // The logged form keeps the first four and the last two characters, so abcdef0123456789
    // becomes abcd…89.
    EXPECT_EQ(CountContaining("DeviceInfoCallback:abcd…89"), 1);
    ExpectNoSecretsLogged({"abcdef0123456789"});

    calls.clear();
    auto again = std::make_shared<SDKInitJob>();
    again->Start();
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"InitSDK", "ScreenLiuHaiAdaptation"}))
        << "a kept id is not asked again";
}

TEST_F(SdkBridge, TheDesktopDeviceIdIsARandomUuid) {
    SDKAPIForDesktop desktop;
    // A missing id becomes an empty text, which then fails the pattern below with a readable
    // message instead of throwing.
    const std::string a = desktop.GetDeviceInfo().value_or("");
    const std::string b = desktop.GetDeviceInfo().value_or("");
    // The pattern fixes the version digit at 4 and lets the variant digit be 8, 9, a or b, as a
    // random UUID requires.
    EXPECT_TRUE(std::regex_match(
        a, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << a;
    EXPECT_NE(a, b);
}

TEST_F(SdkBridge, TheMasterJobStartsTheSdkAndTheAnalytics) {
    auto master = std::make_shared<SDKInitMasterJob>();
    // Ends the test if the count is off, since both entries are read by index below.
    ASSERT_EQ(master->dependencies().size(), 2u);
    EXPECT_EQ(master->dependencies()[0]->name(), "SDKInitJob");
    EXPECT_EQ(master->dependencies()[1]->name(), "LogInitJob");
    master->Start();
    FramesUntil([&] { return master->hasCompleted(); });
    // No analytics SDKs are installed here, so the analytics half fails and the master with it.
    EXPECT_TRUE(master->dependencies()[1]->hasCompleted());
    EXPECT_EQ(calls.front(), "InitSDK");
}

TEST_F(SdkBridge, TheNotchTextIsReadDefensively) {
    struct Case {
        std::string text;
        bool notch;
        float width, height;
        LuHaiPostion position;
    };
    // Two numbers give a notch without a position, and a third number chooses one, with 1 for the
    // top. An unknown position, a fourth part or a negative size makes the whole text count for
    // nothing, even where the first two numbers are readable.
    const std::vector<Case> cases = {
        {"80|120", true, 80, 120, LuHaiPostion::None},   {"80|120|1", true, 80, 120, LuHaiPostion::Top},
        {"", false, 0, 0, LuHaiPostion::None},           {"80", false, 0, 0, LuHaiPostion::None},
        {"a|b", false, 0, 0, LuHaiPostion::None},        {"80|120|9", false, 0, 0, LuHaiPostion::None},
        {"80|120|1|2", false, 0, 0, LuHaiPostion::None}, {"-5|3", false, 0, 0, LuHaiPostion::None},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh bridge: the empty text follows one that set 80, 120 and Top, and
        // those values would otherwise still be there when zeros are expected.
        sdk.Reset();
        int told = 0;
        sdk.OnLiuhaiInit.push_back([&told] { ++told; });
        sdk.ScreenAdaptation(c.text);
        EXPECT_EQ(sdk._isLiuHai, c.notch) << c.text;
        EXPECT_EQ(sdk.width, c.width) << c.text;
        EXPECT_EQ(sdk.height, c.height) << c.text;
        EXPECT_EQ(sdk.luHaiPostion, c.position) << c.text;
        // Listeners are told only when a notch was understood, and then once.
        EXPECT_EQ(told, c.notch ? 1 : 0) << c.text;
    }
    // Six of the eight texts are refused but five lines are expected, so one refusal leaves no
    // line.
    EXPECT_EQ(CountContaining("Screen notch answer not understood"), 5);
}

TEST_F(SdkBridge, CallbacksSetTheBridgesStateAndIgnoreWhatTheyCannotRead) {
    sdk.Init();
    // Two calls to Exit leave a single `Exit` in the list, because the bridge holds it back until
    // InitCallBack has reported success.
    sdk.Exit();
    sdk.InitCallBack("True");
    sdk.Exit();
    // A text that does not mean true turns the flag off again; it does not keep the earlier
    // success.
    sdk.InitCallBack("yes");
    EXPECT_FALSE(sdk.isInit);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"InitSDK", "ScreenLiuHaiAdaptation", "GameEvent 4010", "Exit"}));

    // Flags are accepted as a JSON boolean and as the text "true", and a key left out reads as
    // false. The unreadable text further down changes nothing.
    sdk.ApiAvailableCallBack(R"({"EXIT":true,"LOGOUT":"true"})");
    EXPECT_TRUE(sdk._isExit);
    EXPECT_TRUE(sdk._isLogout);
    EXPECT_FALSE(sdk._isUserCenter);
    sdk.ApiAvailableCallBack("not json");
    EXPECT_TRUE(sdk._isExit);
    sdk.LoginCallBack(R"({"data":{"validateInfo":"v","channel_id":"c","opcode":"o"}})");
    EXPECT_EQ(sdk.channel_id, "c");
    sdk.CertificationInfoCallBack("3");
    // Not a number, so the 3 from the call before stays.
    sdk.CertificationInfoCallBack("x");
    EXPECT_EQ(sdk.fcmstate, 3);
}

TEST_F(SdkBridge, TheServerListFallsBackToItsSecondAddress) {
    // The loopback server answers the list's address with 404 and the second one too: the gateway
    // line is logged, and the list stays as it was.
    sdk.GetServerList(server.BaseUrl() + "/nothing;" + server.BaseUrl() + "/nothing-either");
    // The condition is tested before the first frame, so this wait relies on GetServerList having
    // its request pending when it returns.
    FramesUntil([&] { return net().pendingRequests() == 0; });
    EXPECT_EQ(CountContaining("无法获取网关信息"), 1);
    EXPECT_TRUE(sdk._serverList.empty());
    // With one address there is no second to fall back on, and the count of gateway lines stays at
    // 1.
    sdk.GetServerList(server.BaseUrl() + "/nothing");
    FramesUntil([&] { return net().pendingRequests() == 0; });
    EXPECT_EQ(CountContaining("无法获取网关信息"), 1) << "a single failing address ends quietly";
}

TEST(FacebookManagerTest, EventsWaitForTheSdkOnceEachAndGoOutWhenItStarts) {
    auto& facebook = LoomFramework::FacebookManager::Instance();
    auto fake = std::make_unique<engine::FakeSocialLogin>();
    // Taken before the move, because the manager owns the fake from then on. The pointer is valid
    // only until SetSdk replaces it on the last line.
    engine::FakeSocialLogin* sdk = fake.get();
    // Holds the start-up callback back in `pendingInit`, so the test decides when the SDK counts
    // as started.
    sdk->holdInit = true;
    facebook.SetSdk(std::move(fake));
    facebook.saveLogs.clear();
    facebook.Init();
    facebook.FBLogEvent("fb_mobile_level_achieved", {{"level", "1"}});
    facebook.FBLogEvent("fb_mobile_level_achieved", {{"level", "2"}});
    facebook.FBLogEvent("other");
    EXPECT_TRUE(sdk->events.empty());
    // Takes the callback out before running it, so it cannot be run a second time.
    std::exchange(sdk->pendingInit, {})();
    // Three events were logged but two go out: while waiting, a name is kept once and the first
    // one wins, hence level "1" and not "2".
    ASSERT_EQ(sdk->events.size(), 2u);
    EXPECT_EQ(sdk->events[0].second.at("level"), "1");
    EXPECT_TRUE(facebook.saveLogs.empty());
    facebook.FBLogEvent("now");
    EXPECT_EQ(sdk->events.size(), 3u);
    facebook.SetSdk(nullptr);
}

TEST(DesktopSocialLoginTest, TheSettingChoosesTheAccountOrNone) {
    const testing::TempFolder temp;
    const std::filesystem::path dir = temp.path();
    EXPECT_EQ(engine::DesktopSocialLogin::ReadSetting(dir).userId,
              engine::DesktopSocialLogin::DefaultAccount().userId);
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadSetting opens the file.
    std::ofstream(dir / "social_login.json") << R"({"userId": ""})";
    engine::DesktopSocialLogin none(engine::DesktopSocialLogin::ReadSetting(dir));
    engine::SocialLoginResult result;
    // `result` is read on the next line, so the callback has to run before this call returns. An
    // empty user id means no account, and the login reports itself cancelled.
    none.LogInWithReadPermissions({}, [&result](const engine::SocialLoginResult& r) { result = r; });
    EXPECT_FALSE(result.loggedIn);
    EXPECT_TRUE(result.cancelled);
    // Opening the file again replaces its content. A user id of the wrong type is treated like a
    // missing setting and gives the default account, unlike the empty text above.
    std::ofstream(dir / "social_login.json") << R"({"userId": 5})";
    EXPECT_EQ(engine::DesktopSocialLogin::ReadSetting(dir).userId,
              engine::DesktopSocialLogin::DefaultAccount().userId);
}

}  // namespace
}  // namespace quell
