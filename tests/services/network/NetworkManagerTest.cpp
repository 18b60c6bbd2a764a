/*
 * Runs the network manager against a loopback server and checks what reaches the server, what each
 * caller is told and what outlasts a restart. A test queues message parts, posts them as one batch
 * and polls until no request is pending; the answers are read only after that. Faults pushed to
 * the server beforehand shape its replies, one fault for each request, in the order they were
 * pushed. The manager is a singleton with static settings, so the tests depend on the fixture to
 * set the server address before each one and to tear it down afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/network/protocol/MsgDefine.h"
#include "tests/services/network/NetworkFixture.h"

namespace quell {
namespace {

using testing::LoopbackGameServer;
using testing::NetworkFixture;

// Holds copies of what one Post callback was given, so a test can check it long after the
// callback's reference to the content has ended.
struct Answer {
    bool success = false;
    int code = 0;
    std::string content;
};

class NetworkManagerTest : public NetworkFixture {
protected:
    // Posts one login part and waits for its answer.
    std::vector<Answer> PostLogin(int times = 1) {
        std::vector<Answer> answers;
        // Each pass posts on its own, so `times` of 3 makes three requests with one part each, not
        // one request with three parts.
        for (int i = 0; i < times; ++i) {
            MessagePart part = net().CreateMessagePart(MsgDefine::USER_ACCOUNT_LOGIN);
            auto login = std::make_shared<CSTouristLoginData>();
            login->device = "device-under-test-0001";
            part.payload = login;
            net().AddMessagePart(part);
            net().Post([&answers](bool ok, int code, const std::string& content) {
                answers.push_back({ok, code, content});
            });
        }
        // The callbacks write into the local `answers` by reference, so the polling has to happen
        // here, before the function returns.
        PollUntilDone();
        return answers;
    }
};

TEST_F(NetworkManagerTest, UploadPartsCountOnFromTheStoredSequenceAndOthersCarryZero) {
    EXPECT_EQ(net().CreateMessagePart(MsgDefine::USER_INFO_UPDATE).sequence, 1);
    EXPECT_EQ(net().CreateMessagePart(MsgDefine::USER_ACCOUNT_LOGIN).sequence, 0);
    EXPECT_EQ(net().CreateMessagePart(MsgDefine::USER_ACCOUNT_BINDING).sequence, 0);
    // The second upload part gets 2 although a login and a binding part were made in between:
    // those carry 0 and use up no number.
    EXPECT_EQ(net().CreateMessagePart(MsgDefine::USER_INFO_UPDATE).sequence, 2);
    net().OnDestroy();
    Restart();
    net().OnInit();
    EXPECT_EQ(net().Sequence(), 2) << "kept in the history save";
}

// The parts go in as update, binding, login and must come out as 21100, 42100, 31100. That is
// neither the order of adding nor the order of the ids, so a plain sort by id would not pass.
TEST_F(NetworkManagerTest, ABatchGoesLoginFirstThenUploadsThenBinding) {
    net().SetSequence(4);
    net().AddMessagePart(net().CreateMessagePart(MsgDefine::USER_INFO_UPDATE));
    net().AddMessagePart(net().CreateMessagePart(MsgDefine::USER_ACCOUNT_BINDING));
    net().AddMessagePart(net().CreateMessagePart(MsgDefine::USER_ACCOUNT_LOGIN));
    int calls = 0;
    net().Post([&](bool, int, const std::string&) { ++calls; });
    // Checked before any polling: Post takes the waiting parts over at once, so a part added from
    // here on belongs to the next batch.
    EXPECT_TRUE(net().waitingParts.empty());
    PollUntilDone();
    EXPECT_EQ(calls, 1);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const nlohmann::json& batch = received[0].batch;
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0][1], 21100);
    EXPECT_EQ(batch[1][1], 42100);
    // Index 0 of a part is its sequence and index 1 its id. The stored sequence was set to 4, so
    // the next upload part carries 5.
    EXPECT_EQ(batch[1][0], 5);
    EXPECT_EQ(batch[2][1], 31100);
    EXPECT_EQ(received[0].contentType, "application/octet-stream; charset=utf-8");
    EXPECT_EQ(received[0].query.find("resource=1") != std::string::npos, true);

    net().Post([&](bool, int, const std::string&) { ++calls; });
    PollUntilDone();
    EXPECT_EQ(server.receivedCount(), 1u) << "nothing waiting, nothing sent";
}

TEST_F(NetworkManagerTest, KeepsOnlyTheCookieValueAsTokenAndSendsItBack) {
    std::vector<Answer> answers = PostLogin();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(answers[0].code, 200);
    // A copy, because the next login may bring a new token while its request still has to carry
    // this one.
    const std::string token = net().Token();
    EXPECT_EQ(token.rfind("tk1x", 0), 0u) << token;
    EXPECT_EQ(token.find(';'), std::string::npos);
    EXPECT_EQ(storage().GetHistoryStringValue("token", ""), token);
    EXPECT_FALSE(preferences->HasKey("token")) << "never in the stored preferences";

    PostLogin();
    EXPECT_EQ(server.received().back().cookie, "token=" + token);
    ExpectNoSecretsLogged({token, "device-under-test-0001"});

    // A cookie that is not the token leaves it alone; a failed reply never changes it.
    const std::string second = net().Token();
    // Here `token=evil` stands behind the first semicolon, where a cookie header keeps its
    // attributes. A search for `token=` anywhere in the header would pick it up and change the
    // token.
    server.PushFault({.setCookie = std::string("theme=dark; token=evil")});
    PostLogin();
    EXPECT_EQ(net().Token(), second);
}

TEST_F(NetworkManagerTest, EveryServerFaultEndsInOneFailedAnswer) {
    struct Case {
        const char* what;
        LoopbackGameServer::Fault fault;
        int code;
    };
    // A code of -1 means that none could be read from the reply. The last two cases do carry one,
    // so the caller gets the server's own number, 612 even when it is sent as text, but still with
    // `success` false.
    const std::vector<Case> cases = {
        {"no code", {.json = std::string(R"({"data":{}})")}, -1},
        {"code not a number", {.json = std::string(R"({"code":"ok"})")}, -1},
        {"not JSON", {.json = std::string("<html>")}, -1},
        {"garbage body", {.rawBody = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9)}, -1},
        {"oversized body", {.oversizedBytes = 300 * 1024}, -1},
        {"dropped connection", {.dropConnection = true}, -1},
        {"server code", {.code = 500}, 500},
        {"code as text", {.code = 612, .codeAsText = true}, 612},
    };
    for (const Case& c : cases) {
        server.PushFault(c.fault);
        std::vector<Answer> answers = PostLogin();
        // An assertion that ends the test, since the next lines read `answers[0]`, which does not
        // exist if no callback ran.
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_FALSE(answers[0].success) << c.what;
        EXPECT_EQ(answers[0].code, c.code) << c.what;
    }
    EXPECT_TRUE(net().Token().empty());
}

TEST_F(NetworkManagerTest, AHandledCodeIsNotReportedAndTheLastHandlerDecides) {
    std::vector<int> seen;
    net().AddErrorHandler([&](int code, const std::string&) {
        seen.push_back(code);
        return false;
    });
    // For 611 the first handler answers false and this one true, and the code counts as handled;
    // for 633 both answer false, so it is logged. The first handler still sees both codes.
    const auto id = net().AddErrorHandler([&](int code, const std::string&) { return code == 611; });
    server.PushFault({.code = 611});
    server.PushFault({.code = 633});
    std::vector<Answer> answers = PostLogin();
    for (const Answer& a : PostLogin()) answers.push_back(a);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].code, 611);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(seen, (std::vector<int>{611, 633}));
    EXPECT_EQ(CountContaining("server code 611"), 0);
    EXPECT_EQ(CountContaining("server code 633"), 1);
    net().RemoveErrorHandler(id);
}

TEST_F(NetworkManagerTest, ALateReplyReachesItsOwnCallerNotTheNextOne) {
    server.PushFault({.delayMs = 300});
    std::vector<std::string> order;
    for (const char* tag : {"first", "second"}) {
        // The delay goes to the first request to reach the server.
        while (tag == std::string("second") && server.receivedCount() == 0) net().Poll();
        net().AddMessagePart(net().CreateMessagePart(MsgDefine::USER_ACCOUNT_LOGIN));
        // `tag` is captured by value because the callback can run after this pass of the loop has
        // ended; the text it points to is a literal and stays valid.
        net().Post([&order, tag](bool ok, int, const std::string&) {
            order.push_back(std::string(tag) + (ok ? "+" : "-"));
        });
    }
    PollUntilDone();
    // The first reply is held back 300 ms, so the second caller is answered first. Matching
    // replies to callers by order of posting would swap the tags.
    EXPECT_EQ(order, (std::vector<std::string>{"second+", "first+"}));
}

#ifndef NDEBUG
// Release builds have no test mode.
TEST_F(NetworkManagerTest, TestModeSendsReadableJsonToTheDevelopmentServer) {
    // The flag is static and would carry over into later tests; the fixture's destructor sets it
    // back to false.
    NetworkManager::isTestMode = true;
    NetworkManager::EDITOR_URL = server.BaseUrl();
    std::vector<Answer> answers = PostLogin();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    const auto received = server.received();
    EXPECT_EQ(received[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(received[0].batch[0][1], 21100);
}
#endif

TEST_F(NetworkManagerTest, ReachabilityNeedsAServerAndTheNetworkAndSaysOfflineOnce) {
    EXPECT_TRUE(net().IsNetWorkReachability());
    EXPECT_EQ(log.Count("当前使用的是WIFI,请放心使用!"), 1);
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(net().IsNetWorkReachability());
    EXPECT_EQ(log.Count("当前没有联网，请您先联网后进行操作！"), 1);
    // The network comes back first, so the missing server address is the only reason left for the
    // two refusals below. Both return false, but the offline line is logged once.
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    NetworkManager::URL.clear();
    EXPECT_FALSE(net().IsNetWorkReachability());
    EXPECT_FALSE(net().IsNetWorkReachability());
    EXPECT_EQ(log.Count("【Net】No game server set (--server URL): the game plays offline"), 1);
}

}  // namespace
}  // namespace quell
