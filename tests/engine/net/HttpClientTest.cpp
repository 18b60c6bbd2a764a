/*
 * Runs HttpClient against a real HTTP server on the loopback address and checks what the
 * completions receive. Send only starts a request; its completion runs later from Poll, on the
 * test's own thread, so the tests either call Poll themselves or loop in PollUntilDone. Where both
 * exist, the server is declared before the client, so the client is destroyed first, while the
 * server still runs. Requests to refused addresses are answered without a server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A loopback server on a free port, answering on its own thread.
class LoopbackServer {
public:
    // The order matters: the handlers are in place before the thread starts, binding comes first
    // so that the port is known to Url, and the wait for is_running keeps a test's first request
    // from racing the start-up.
    LoopbackServer() {
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The reply carries the method and cookie the server saw, so a test can check what was
            // really sent by looking only at the response.
            res.set_header("Set-Cookie", "token=abc; Path=/");
            res.set_header("X-Method", req.method);
            res.set_header("X-Cookie", req.get_header_value("Cookie"));
            res.set_content(req.body, "application/octet-stream");
        });
        server.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
            // The caller picks the delay, and the body repeats it, so a reply shows which request
            // it belongs to. The parameter must be a number, as stoi throws otherwise.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            res.set_content(req.get_param_value("ms"), "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            // The .invalid domain is reserved and never resolves, so a client that followed this
            // would end with an error instead of the 302.
            res.set_redirect("https://elsewhere.invalid/echo");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // stop makes listen_after_bind return. The join must follow, because destroying a
        // std::thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Polls as the frame loop would until nothing is pending (a generous cap keeps a fault from hanging
// the test run).
void PollUntilDone(HttpClient& client) {
    // Running into the cap is not reported here; the caller's own expectations fail instead.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (client.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

// Sets no method, since a request is a POST by default, which the echo test confirms. The body is
// copied by its length, so zero bytes survive.
HttpRequest Post(std::string url, std::string body) {
    HttpRequest request;
    request.url = std::move(url);
    request.body.assign(body.begin(), body.end());
    request.headers = {{"Cookie", "token=t1"}, {"Content-Type", "application/octet-stream"}};
    return request;
}

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = std::move(url);
    return request;
}

TEST(HttpClient, PostsTheBodyAndHandsBackStatusHeadersAndBodyOnPoll) {
    LoopbackServer server;
    HttpClient client;
    std::vector<HttpResponse> answers;
    // The explicit length of 3 keeps the zero byte; built from the literal alone, the string would
    // end after the a.
    client.Send(Post(server.Url("/echo"), std::string("a\0b", 3)),
                [&](const HttpResponse& r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "completions run only from Poll";
    PollUntilDone(client);
    ASSERT_EQ(answers.size(), 1u);
    const HttpResponse& r = answers[0];
    EXPECT_TRUE(r.completed) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), std::string("a\0b", 3));
    // Header names are matched without regard to case: the server wrote Set-Cookie. The result is
    // a list because a header may occur more than once.
    EXPECT_EQ(r.HeaderValues("set-cookie"), std::vector<std::string>{"token=abc; Path=/"});
    EXPECT_EQ(r.HeaderValues("x-method"), std::vector<std::string>{"POST"});
    EXPECT_EQ(r.HeaderValues("x-cookie"), std::vector<std::string>{"token=t1"});
}

TEST(HttpClient, EachRequestKeepsItsOwnCompletion) {
    LoopbackServer server;
    HttpClient client;
    std::vector<std::string> order;
    // Makes a completion that owns a copy of its tag but writes to the shared list, so a reply
    // handed to the wrong completion shows up as a wrong pair such as first:10.
    auto record = [&](std::string tag) {
        return [&order, tag](const HttpResponse& r) {
            order.push_back(tag + ":" + std::string(r.body.begin(), r.body.end()));
        };
    };
    // The slower request goes first, so the expected order also proves that the two overlap. Run
    // one after the other, they would give first:300 and then second:10.
    client.Send(Get(server.Url("/slow?ms=300")), record("first"));
    client.Send(Get(server.Url("/slow?ms=10")), record("second"));
    PollUntilDone(client);
    EXPECT_EQ(order, (std::vector<std::string>{"second:10", "first:300"}));
}

TEST(HttpClient, RefusesAddressesOutsideHttpsAndLoopbackAtTheNextPoll) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example.com/api", true},
        {"http://127.0.0.1:9/x", true},
        {"http://127.8.0.1/x", true},
        {"http://[::1]:9/x", true},
        {"http://localhost:9/x", true},
        {"http://game.example.com/api", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"http://127.0.0.1.example.com/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!HttpClient::CheckUrl(c.url).has_value(), c.allowed) << c.url;

    HttpClient client;
    int calls = 0;
    HttpResponse answer;
    // Even a refused request gets its completion from Poll and not from inside Send, so callers
    // have one path to handle. The second Poll shows that it runs just once.
    client.Send(Post("http://game.example.com/api", "secret"), [&](const HttpResponse& r) {
        ++calls;
        answer = r;
    });
    EXPECT_EQ(calls, 0);
    client.Poll();
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(answer.completed);
    EXPECT_NE(answer.error.find("loopback"), std::string::npos) << answer.error;
    client.Poll();
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, EndsARequestAtItsTimeOutAndLimitsTheReplySize) {
    LoopbackServer server;
    HttpClient client;
    HttpResponse slow, big;
    HttpRequest late = Get(server.Url("/slow?ms=1500"));
    late.totalTimeout = 200ms;
    client.Send(late, [&](const HttpResponse& r) { slow = r; });
    HttpRequest large = Get(server.Url("/big"));
    // The reply is 65536 bytes. Going over the limit fails the request and leaves the body empty,
    // not cut off at 1024.
    large.maxResponseBytes = 1024;
    client.Send(large, [&](const HttpResponse& r) { big = r; });
    PollUntilDone(client);
    EXPECT_FALSE(slow.completed);
    EXPECT_TRUE(slow.timedOut);
    EXPECT_FALSE(big.completed);
    EXPECT_TRUE(big.body.empty());
    EXPECT_NE(big.error.find("larger than 1024"), std::string::npos) << big.error;
}

TEST(HttpClient, NeverFollowsARedirect) {
    LoopbackServer server;
    HttpClient client;
    HttpResponse answer;
    client.Send(Get(server.Url("/away")), [&](const HttpResponse& r) { answer = r; });
    PollUntilDone(client);
    // Completed means that a reply arrived, whatever its status, so callers must look at the
    // status as well.
    EXPECT_TRUE(answer.completed);
    EXPECT_EQ(answer.status, 302);
}

TEST(HttpClient, ACancelledRequestNeverCompletes) {
    LoopbackServer server;
    HttpClient client;
    int calls = 0;
    const auto id = client.Send(Get(server.Url("/slow?ms=50")), [&](const HttpResponse&) { ++calls; });
    // This one is refused at once and only waits for Poll to say so. Cancel has to drop it just
    // like the request still running, and id + 1 reaches it because ids are handed out in
    // sequence.
    client.Send(Post("http://game.example.com/", ""), [&](const HttpResponse&) { ++calls; });
    client.Cancel(id);
    client.Cancel(id + 1);
    PollUntilDone(client);
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, ACompletionMaySendTheNextRequest) {
    LoopbackServer server;
    HttpClient client;
    std::vector<long> statuses;
    client.Send(Post(server.Url("/echo"), "1"), [&](const HttpResponse& r) {
        statuses.push_back(r.status);
        // Sends from inside Poll, so Poll has to cope with its requests growing while it runs
        // completions. The new request counts as pending, which keeps PollUntilDone going until
        // the second reply.
        client.Send(Post(server.Url("/echo"), "2"),
                    [&](const HttpResponse& again) { statuses.push_back(again.status); });
    });
    PollUntilDone(client);
    EXPECT_EQ(statuses, (std::vector<long>{200, 200}));
}

}  // namespace
}  // namespace engine
