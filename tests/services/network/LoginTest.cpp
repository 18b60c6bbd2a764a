/*
 * Plays device login, account linking and progress upload against a loopback server, with a fake
 * social SDK whose dialog each test answers by hand. Network replies take effect while frames run,
 * so a test starts a job, runs frames until a condition holds, and then compares the job's status
 * with the requests the server received. An upload can follow after a job has ended, which is why
 * many tests also wait until no request is pending. The managers are singletons, so whatever a
 * test plugs into them must be taken out again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/jobs/JobStatus.h"
#include "data/storage/StorageManager.h"
#include "data/time/TimeManager.h"
#include "game/controllers/ItemsManager.h"
#include "services/network/jobs/NetJobs.h"
#include "services/network/protocol/MsgDefine.h"
#include "tests/services/network/LoginFixture.h"

namespace quell {
namespace {

using testing::LoginFixture;

// The event listener is a plain function without captures, so its count has to live outside the
// test object; the constructor below resets it for each test.
int g_uploadStarts = 0;
void CountUploadStart() {
    ++g_uploadStarts;
}

class LoginTest : public LoginFixture {
protected:
    LoginTest() {
        g_uploadStarts = 0;
        // The fixture's destructor clears the listeners, so this one is not registered twice when
        // the next test starts.
        EventManager::AddEventListener("ON_UPLOAD_START", &CountUploadStart);
    }

    // Starts the job and runs frames until it has ended; its final status.
    JobStatus Run(const DependentJob::Ptr& job, std::string* reason = nullptr) {
        std::string failure;
        // Attached before Start so that an immediate failure is caught as well. The handler writes
        // to a local string, so Run must stay in its loop until the job has ended. After a success
        // the reason is empty.
        job->JobFailedEvent.Add([&failure](DependentJob& j) { failure = j.errorMessage(); });
        job->Start();
        FramesUntil([&] { return job->hasCompleted(); });
        if (reason) *reason = failure;
        return job->status();
    }
};

TEST_F(LoginTest, StartUpLogsInAndUploadsWithTheServersSequencePlusOne) {
    server.TouristPlayer(kDevice).sequence = 41;
    auto job = std::make_shared<NetLoginJob>();
    EXPECT_EQ(Run(job), JobStatus::Success);
    // The job ends with the login's answer, while the upload that follows may still be on its way.
    FramesUntil([&] { return server.receivedCount() == 2 && net().pendingRequests() == 0; });
    EXPECT_EQ(ReceivedIds(), (std::vector<int>{MsgDefine::USER_ACCOUNT_LOGIN, MsgDefine::USER_INFO_UPDATE}));
    const auto received = server.received();
    // A message part is an array with the sequence at index 0, the message id at 1 and the body at
    // 3. The server's 41 plus one gives 42.
    EXPECT_EQ(received[1].batch[0][0], 42);
    EXPECT_EQ(received[0].batch[0][3]["device"], kDevice);
    EXPECT_EQ(received[0].batch[0][3]["country"], "Germany");
    // The upload must carry the token that the login returned. Searching backwards from position 0
    // can match only at the start, so this is a prefix test.
    EXPECT_EQ(received[1].cookie.rfind("token=tk1x", 0), 0u);
    EXPECT_EQ(net().Sequence(), 42);
    EXPECT_EQ(login().UserId(), server.TouristPlayer(kDevice).id);
    EXPECT_EQ(storage().GetHistoryStringValue("user_id", ""), login().UserId());
    EXPECT_EQ(login().GmTimeStamp(), server.gmStamp);
    EXPECT_EQ(g_uploadStarts, 1);
    ExpectNoSecretsInTheLog();
}

TEST_F(LoginTest, ALateLoginReplyEndsTheJobByTimeOutButIsStillApplied) {
    // The delay is longer than the job's default wait, so the job gives up first while the request
    // stays open.
    server.PushFault({.delayMs = 1200});
    auto job = std::make_shared<NetLoginJob>();
    std::string reason;
    EXPECT_EQ(Run(job, &reason), JobStatus::Failed);
    EXPECT_EQ(reason, "OnLoginResult timeout");
    EXPECT_TRUE(login().UserId().empty());
    FramesUntil([&] { return server.receivedCount() == 2 && net().pendingRequests() == 0; });
    EXPECT_FALSE(login().UserId().empty()) << "the late reply still sets the player id";
    EXPECT_EQ(ReceivedIds().back(), MsgDefine::USER_INFO_UPDATE) << "and still uploads";
    // The late reply updates the login manager but does not revive a job that has already ended.
    EXPECT_EQ(job->status(), JobStatus::Failed);
}

TEST_F(LoginTest, ASuccessReplyWithoutItsDataIsAFailureTheCallerHearsOnce) {
    // Each reply claims code 200, the last one as text, yet is unusable: no data at all, no state,
    // a numeric player id, and an array in place of the user object.
    const std::vector<std::string> replies = {
        R"({"code":200})",
        R"({"code":200,"data":{"user":{"id":"p1"}}})",
        R"({"code":200,"data":{"user":{"id":5,"round":1},"state":{"sequence":1,"ts":1}}})",
        R"({"code":"200","data":{"user":[],"state":{}}})",
    };
    for (const std::string& reply : replies) {
        server.PushFault({.json = reply});
        int answers = 0;
        auto id = login().onLoginResult.Add([&answers](bool ok) {
            ++answers;
            EXPECT_FALSE(ok);
        });
        // The wait of five seconds leaves room for the reply, so the failure must come from its
        // content and not from the time limit.
        auto job = std::make_shared<NetLoginJob>(5.0f);
        std::string reason;
        EXPECT_EQ(Run(job, &reason), JobStatus::Failed) << reply;
        EXPECT_EQ(reason, "OnLoginResult false") << reply;
        // A few more frames give a second, unwanted answer the chance to show up in the count.
        Frames(5);
        EXPECT_EQ(answers, 1) << reply;
        // The handler refers to a counter that lives for one pass of the loop, so it must be
        // removed before the pass ends.
        login().onLoginResult.Remove(id);
    }
    EXPECT_TRUE(login().UserId().empty());
    EXPECT_EQ(ReceivedIds(), std::vector<int>(replies.size(), MsgDefine::USER_ACCOUNT_LOGIN))
        << "nothing uploaded";
}

TEST_F(LoginTest, TheServersCallForANewLoginIsAnsweredABoundedNumberOfTimes) {
    // Twelve faults are more than the client asks for, so the repetition ends through its own
    // limit and not because the server runs out of them.
    for (int i = 0; i < 12; ++i) server.PushFault({.code = 611});
    login().Login(false);
    // 1 + 4 + 16 seconds of pauses, then no more.
    for (int second = 0; second < 40; ++second) Frames(static_cast<int>(1.0 / kFrame));
    FramesUntil([&] { return net().pendingRequests() == 0; });
    // The one is the login started by the test; the others are the background repeats.
    EXPECT_EQ(server.receivedCount(), 1u + LoginManager::kMaxBackgroundLogins);
    EXPECT_EQ(CountContaining("no more background logins"), 1);
    EXPECT_EQ(CountContaining("server code 611"), 0) << "a handled code is not reported";
}

TEST_F(LoginTest, AFirstBindCarriesTheAccessTokenThenUploadsTheDevicesProgress) {
    // Changes the local progress, so that the comparison with the server's copy below has
    // something to find.
    ItemsManager::Instance().AddProp(EPropType::Hammer, 3);
    auto job = std::make_shared<NetBindJob>();
    job->Start();
    // The dialog opens only after the device login has succeeded, so frames must run before it can
    // be answered.
    FramesUntil([&] { return social->loginPending(); });
    EXPECT_EQ(social->permissions, std::vector<std::string>{"public_profile"});
    social->AnswerLogin({.loggedIn = true, .userId = kAccount, .accessToken = kAccessToken});
    FramesUntil([&] { return job->hasCompleted(); });
    EXPECT_EQ(job->status(), JobStatus::Success);
    EXPECT_TRUE(job->isFirstBind);
    FramesUntil([&] { return server.receivedCount() == 3 && net().pendingRequests() == 0; });
    EXPECT_EQ(ReceivedIds(), (std::vector<int>{MsgDefine::USER_ACCOUNT_LOGIN, MsgDefine::USER_ACCOUNT_BINDING,
                                               MsgDefine::USER_INFO_UPDATE}));
    const auto received = server.received();
    EXPECT_EQ(received[1].batch[0][3]["facebook"], kAccount);
    EXPECT_EQ(received[1].batch[0][3]["accessToken"], kAccessToken);
    // The account id is kept from here on, and it is what turns the next login into an account
    // login.
    EXPECT_EQ(net().FacebookId(), kAccount);
    ASSERT_NE(server.AccountPlayer(kAccount), nullptr);
    EXPECT_EQ(server.AccountPlayer(kAccount)->progress.propHammer,
              ItemsManager::Instance().GetCount(EPropType::Hammer));
    EXPECT_GE(CountContaining("connectFB"), 1);
    ExpectNoSecretsInTheLog();

    // The next start-up logs in as the account, with its token.
    login().Login(false);
    FramesUntil([&] { return net().pendingRequests() == 0 && server.receivedCount() == 4; });
    EXPECT_EQ(server.received().back().batch[0][3]["facebook"], kAccount);
    EXPECT_EQ(server.received().back().batch[0][3]["accessToken"], kAccessToken);
}

TEST_F(LoginTest, AnAccountClaimedWithAnotherTokenIsRefused) {
    auto job = std::make_shared<NetBindJob>();
    job->Start();
    FramesUntil([&] { return social->loginPending(); });
    // The account id is one the server knows; only the token differs.
    social->AnswerLogin({.loggedIn = true, .userId = kAccount, .accessToken = "forged"});
    FramesUntil([&] { return job->hasCompleted(); });
    EXPECT_EQ(job->status(), JobStatus::Failed);
    EXPECT_EQ(server.AccountPlayer(kAccount), nullptr);
    ExpectNoSecretsLogged({"forged"});
}

TEST_F(LoginTest, ALaterBindKeepsTheAccountsProgressToChooseAndRestores) {
    // The account already belongs to a player with progress of its own.
    {
        auto& other = server.TouristPlayer("another-device");
        other.progress = {
            .round = 30, .propUndo = 7, .propHammer = 8, .guideStep = 4, .achievementScore = 5000};
        other.sequence = 12;
    }
    auto first = std::make_shared<NetBindJob>();
    // Set before Start, so that the first link is made on behalf of the other device's player.
    net().SetDeviceId("another-device");
    first->Start();
    FramesUntil([&] { return social->loginPending(); });
    social->AnswerLogin({.loggedIn = true, .userId = kAccount, .accessToken = kAccessToken});
    // The first link also uploads this process's own progress. That upload has to land before the
    // account's progress is written below, or it would overwrite it.
    FramesUntil([&] { return first->hasCompleted() && net().pendingRequests() == 0; });
    ASSERT_TRUE(first->isFirstBind);
    // Puts back the values that the upload just replaced; without this the 7 and 8 expected later
    // would be gone.
    server.AccountPlayer(kAccount)->progress = {
        .round = 30, .propUndo = 7, .propHammer = 8, .guideStep = 4, .achievementScore = 5000};

    // This device, with 10 snapshots already kept, links the same account.
    net().SetDeviceId(kDevice);
    // With the account id still set, the next login would be an account login instead of one for
    // this device.
    net().SetFacebookId("");
    // Round 1 marks the old snapshots, so the final check can tell the newly added one from them.
    login().uploadDatas.assign(10, CSUploadData{.round = 1});
    auto job = std::make_shared<NetBindJob>();
    job->Start();
    FramesUntil([&] { return social->loginPending(); });
    social->AnswerLogin({.loggedIn = true, .userId = kAccount, .accessToken = kAccessToken});
    FramesUntil([&] { return job->hasCompleted(); });
    EXPECT_EQ(job->status(), JobStatus::Success);
    // The account already has a player, so this link is not the first, and the server's progress
    // is handed back for a choice.
    EXPECT_FALSE(job->isFirstBind);
    ASSERT_TRUE(login().OldData());
    EXPECT_EQ(login().OldData()->user.propUndo, 7);
    // The same progress is also written to storage. Both copies are only kept at this point;
    // ResumeServerData is what puts them into the item counts.
    const std::optional<nlohmann::json> saved = storage().GetUserServerData<nlohmann::json>();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["user"]["propUndo"], 7);

    login().ResumeServerData();
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Undo), 7);
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Hammer), 8);
    EXPECT_EQ(login().uploadDatas.size(), LoginManager::kMaxUploadHistory);
    EXPECT_NE(login().uploadDatas.back().round, 1) << "the newest snapshot is this device's";
    EXPECT_EQ(storage().GetHistoryUploadValue({}).size(), LoginManager::kMaxUploadHistory);
}

TEST_F(LoginTest, TheSocialDialogEndsTheBindByItsAnswerOrItsGuardTime) {
    auto cancelled = std::make_shared<NetBindJob>();
    // Starts with a text that no job reports, so a handler that never ran is told apart from an
    // empty reason.
    std::string reason = "unset";
    cancelled->JobFailedEvent.Add([&reason](DependentJob& j) { reason = j.errorMessage(); });
    cancelled->Start();
    FramesUntil([&] { return social->loginPending(); });
    social->AnswerLogin({.cancelled = true, .error = "user closed the dialog"});
    // No frame runs between the answer and this check: the job fails within the SDK's callback.
    EXPECT_EQ(cancelled->status(), JobStatus::Failed);
    EXPECT_EQ(reason, "user closed the dialog");
    EXPECT_TRUE(net().FacebookId().empty());

    auto abandoned = std::make_shared<NetBindJob>();
    abandoned->JobFailedEvent.Add([&reason](DependentJob& j) { reason = j.errorMessage(); });
    abandoned->Start();
    FramesUntil([&] { return social->loginPending(); });
    // Turns the guard time from seconds into frames; the two extra frames carry the clock past the
    // limit despite rounding.
    Frames(static_cast<int>(NetBindJob::kSocialDialogWait / kFrame) + 2);
    EXPECT_EQ(abandoned->status(), JobStatus::Failed);
    EXPECT_EQ(reason, "OnFacebookLogin timeout");
}

TEST_F(LoginTest, ALinkWhoseLoginFailsNeverOpensTheSocialDialog) {
    server.PushFault({.code = 500});
    auto job = std::make_shared<NetBindJob>();
    std::string reason;
    EXPECT_EQ(Run(job, &reason), JobStatus::Failed);
    // A login answered with code 500 ends the link with this text too, so the text does not mean
    // that no reply came.
    EXPECT_EQ(reason, "on Login Timeout");
    EXPECT_FALSE(social->loginPending());
}

TEST_F(LoginTest, AShortAccountIdLogsInAsThisDevice) {
    // Two characters are too short to count as an account id, so the login body leaves the account
    // out instead of sending it.
    net().SetFacebookId("ab");
    login().Login(false);
    FramesUntil([&] { return server.receivedCount() == 1 && net().pendingRequests() == 0; });
    EXPECT_FALSE(server.received()[0].batch[0][3].contains("facebook"));
}

// A round counter whose value the test sets directly, which keeps the upload clock independent of
// the analytics state.
class CountedRounds final : public IRoundCounter {
public:
    int totalPlayCount() const override { return rounds; }
    int rounds = 0;
};

TEST_F(LoginTest, TheHalfHourlyClockUploadsOnlyWhenRoundsWerePlayed) {
    CountedRounds rounds;
    TimeManager& time = TimeManager::Instance();
    time.SetUploader(&login());
    time.SetRoundCounter(&rounds);
    time.OnInit();
    auto halfHour = [&] {
        // 1800 updates of one second each make half an hour without waiting for real time.
        for (int second = 0; second < 1800; ++second) time.OnSlowUpdate(1.0f);
        FramesUntil([&] { return net().pendingRequests() == 0; });
    };
    halfHour();
    EXPECT_EQ(server.receivedCount(), 0u) << "no round, no upload";
    // The total moves from 0 to 3 since the previous half hour, and that difference is what
    // permits the upload.
    rounds.rounds = 3;
    halfHour();
    ASSERT_EQ(ReceivedIds(), std::vector<int>{MsgDefine::USER_INFO_UPDATE});
    EXPECT_EQ(g_uploadStarts, 1);
    EXPECT_FLOAT_EQ(time.timeElapse(), 0.0f) << "the upload restarted the clock";
    time.OnDestroy();
    // The time manager outlives this test while the counter is a local object, so its pointer must
    // not stay behind; the uploader is detached as well.
    time.SetUploader(nullptr);
    time.SetRoundCounter(nullptr);
}

TEST(DeviceDescriptionTest, NamesAreCutAndShortOnesAreUnknown) {
    LoginManager& login = LoginManager::Instance();
    login.SetDeviceDescription({"Germany", "ChineseSimplified", "X"});
    EXPECT_EQ(login.GetCountryName(), "Germany");
    // The language is cut to 8 characters and the country, further down, from 80 to 64. A single
    // character and an empty text both become "Unknown".
    EXPECT_EQ(login.GetLanguageName(), "ChineseS");
    EXPECT_EQ(login.GetModelName(), "Unknown");
    login.SetDeviceDescription({std::string(80, 'c'), "", "Desktop"});
    EXPECT_EQ(login.GetCountryName().size(), 64u);
    EXPECT_EQ(login.GetLanguageName(), "Unknown");
    // The login manager is shared by the whole test program, so the desktop description is put
    // back for whichever test runs next.
    login.SetDeviceDescription(DeviceDescription::Desktop());
}

}  // namespace
}  // namespace quell
