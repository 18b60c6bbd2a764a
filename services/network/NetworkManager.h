#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/GameException.h"
#include "core/manager/Manager.h"
#include "engine/app/Application.h"
#include "services/network/protocol/BaseMessage.h"
#include "services/network/protocol/MessagePart.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace quell {

// A server failure, reported to the crash reports and never thrown.
class GameNetworkException : public GameException {
public:
    using GameException::GameException;
};

// The game's only client of its server: it batches message parts, sends them, decodes the reply
// and tells each request's own caller (success, status code, content; -1 without a server code).
// Login token, message sequence number, device id and social account id live in the encrypted
// history save. Requests are driven by the frame loop and answered on the main thread.
class NetworkManager : public Manager<NetworkManager> {
public:
    using OnNetworkFinishedDelegate = std::function<void(bool success, int code, const std::string& content)>;
    // Answers whether it handled the code; of several handlers the last one's answer counts.
    using ErrorHandler = std::function<bool(int code, const std::string& content)>;

    // The body cipher's key, a build setting shared with the server.
    static const std::string KEY;
    // The server's base address; empty means offline.
    static inline std::string URL;
    static inline std::string EDITOR_URL;
#ifdef NDEBUG
    static constexpr bool isTestMode = false;
#else
    // Plain JSON bodies to EDITOR_URL; development builds only.
    static inline bool isTestMode = false;
#endif

    static constexpr int kConnectTimeoutMs = 10'000;
    static constexpr int kTotalTimeoutMs = 30'000;

    NetworkManager();
    ~NetworkManager() override;

    std::vector<MessagePart> waitingParts;

    std::uint64_t AddErrorHandler(ErrorHandler handler);
    void RemoveErrorHandler(std::uint64_t id);

    const std::string& Token() const {
        return token_;
    }
    void SetToken(std::string token);
    int Sequence() const {
        return sequence_;
    }
    void SetSequence(int sequence);
    const std::string& DeviceId() const {
        return deviceId_;
    }
    void SetDeviceId(std::string deviceId);
    const std::string& FacebookId() const {
        return facebookId_;
    }
    void SetFacebookId(std::string facebookId);
    // At least 3 characters.
    bool IsFacebookLinked() const {
        return facebookId_.size() >= 3;
    }

    void OnInit() override;
    void OnDestroy() override;

    std::string GetURL() const;
    MessagePart CreateMessagePart(std::int32_t id);
    void AddMessagePart(MessagePart part);
    std::string GetContentType() const;
    // Sends the waiting parts as one batch; `done` hears of this batch only.
    void Post(OnNetworkFinishedDelegate done);
    void Post(BaseMessage& message, OnNetworkFinishedDelegate done);
    static int SortMessage(const MessagePart& a, const MessagePart& b);
    std::vector<std::uint8_t> GetEncodedData(std::string_view text) const;
    std::optional<std::string> DecodedContent(std::span<const std::uint8_t> bytes) const;
    void ParseHeaders(const engine::HttpResponse& response);
    bool IsNetWorkReachability();
    void Test();

    // Drives the requests; the frame loop calls it once per frame.
    void Poll();
    std::size_t pendingRequests() const;
    // The client every request of the game goes through.
    engine::HttpClient& http() {
        return *http_;
    }
    // The first few characters of an id, for log lines.
    static std::string Shorten(std::string_view id);

private:
    void OnRequestFinished(const engine::HttpResponse& response, const OnNetworkFinishedDelegate& done);
    bool AskErrorHandlers(int code, const std::string& content);
    void AttachToFrameLoop();
    void DetachFromFrameLoop();

    std::unique_ptr<engine::HttpClient> http_;
    std::vector<std::pair<std::uint64_t, ErrorHandler>> onErrorHandle_;
    std::uint64_t nextHandler_ = 1;
    std::string token_;
    int sequence_ = 0;
    std::string deviceId_;
    std::string facebookId_;
    bool offlineLogged_ = false;
    engine::Application* hookApp_ = nullptr;
    engine::Application::HookId hook_ = 0;
};

}  // namespace quell
