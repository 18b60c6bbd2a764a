#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // A reply body above this is cut off and the request fails.
    std::size_t maxResponseBytes = 1u << 20;
};

struct HttpResponse {
    // A whole reply came back; false on a refused address, a connection error or a time-out.
    bool completed = false;
    bool timedOut = false;
    long status = 0;
    std::string error;  // why it did not complete
    // Names in lower case, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;

    std::vector<std::string> HeaderValues(std::string_view lowerName) const;
};

// Requests over libcurl's multi interface, driven by Poll once per frame: nothing blocks, and each
// request's own completion runs on the thread that polls, exactly once, unless it is cancelled.
// Only https (certificates and host names verified) is sent, and plain http to loopback addresses;
// redirects are never followed.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A refused request completes at the next Poll, never from inside Send.
    RequestId Send(HttpRequest request, Completion done);
    // The request is dropped and its completion never runs.
    void Cancel(RequestId id);
    void Poll();
    std::size_t pending() const;

    // Why the address may not be requested, or nothing when it may.
    static std::optional<std::string> CheckUrl(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);

private:
    struct Transfer;
    void Finish(std::unique_ptr<Transfer> transfer);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> refused_;
    RequestId nextId_ = 1;
};

}  // namespace engine
