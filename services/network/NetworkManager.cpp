/*
 * Batches message parts, posts them to the game server and turns the outcome of a request into a
 * success flag, a status code and the content for that request's own callback. Parts wait in a
 * queue until Post takes them all; Poll, run by the frame hook, then drives the client, and
 * OnRequestFinished decodes the reply, stores a new token and asks the error handlers. Token,
 * sequence number and the two ids are held in fields and mirrored to the history save. OnInit
 * loads them and attaches the hook, so it comes before any posting that relies on them.
 */
#include "services/network/NetworkManager.h"

#include <algorithm>
#include <utility>

#include "core/log/LogManager.h"
#include "core/log/QLog.h"
#include "data/storage/StorageManager.h"
#include "data/time/TimeManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "services/network/ServerRequestKey.h"
#include "services/network/protocol/BodyCipher.h"
#include "services/network/protocol/ReplyRecords.h"

namespace quell {

namespace {

constexpr std::string_view kDefaultKey = "pqzv#mwtrk81!!!x";
constexpr std::string_view kTokenKey = "token";
constexpr std::string_view kSequenceKey = "msg_sequence";
constexpr std::string_view kDeviceKey = "device_id";
constexpr std::string_view kFacebookKey = "facebook_id";

// The result is a view into the caller's text, so that text must outlive it. Blank input gives an
// empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

void Report(const std::string& message) {
    LoomFramework::LogManager::LogException(GameNetworkException(message));
}

}  // namespace

const std::string NetworkManager::KEY = kServerRequestKey;

// The client exists from construction on, so Poll, pendingRequests and http() have one to work
// with even before OnInit.
NetworkManager::NetworkManager() : http_(std::make_unique<engine::HttpClient>()) {}

// Defined here because the header only forward-declares HttpClient, and the unique_ptr needs the
// complete type to delete it.
NetworkManager::~NetworkManager() = default;

std::uint64_t NetworkManager::AddErrorHandler(ErrorHandler handler) {
    onErrorHandle_.emplace_back(nextHandler_, std::move(handler));
    // Ids start at 1 and are not reused, even after OnDestroy, so 0 can stand for "no handler" and
    // a stale id cannot remove someone else's handler.
    return nextHandler_++;
}

void NetworkManager::RemoveErrorHandler(std::uint64_t id) {
    std::erase_if(onErrorHandle_, [id](const auto& entry) { return entry.first == id; });
}

void NetworkManager::SetToken(std::string token) {
    token_ = std::move(token);
    StorageManager::Instance().SetHistoryStringValue(kTokenKey, token_);
}

void NetworkManager::SetSequence(int sequence) {
    sequence_ = sequence;
    StorageManager::Instance().SetHistoryIntValue(kSequenceKey, sequence_);
}

void NetworkManager::SetDeviceId(std::string deviceId) {
    deviceId_ = std::move(deviceId);
    StorageManager::Instance().SetHistoryStringValue(kDeviceKey, deviceId_);
}

void NetworkManager::SetFacebookId(std::string facebookId) {
    facebookId_ = std::move(facebookId);
    StorageManager::Instance().SetHistoryStringValue(kFacebookKey, facebookId_);
}

void NetworkManager::OnInit() {
    Manager::OnInit();
    StorageManager& storage = StorageManager::Instance();
    // The fields are set directly, not through the setters, which would write the values just read
    // back to the save.
    sequence_ = storage.GetHistoryIntValue(kSequenceKey, 0);
    token_ = storage.GetHistoryStringValue(kTokenKey, "");
    deviceId_ = storage.GetHistoryStringValue(kDeviceKey, "");
    facebookId_ = storage.GetHistoryStringValue(kFacebookKey, "");
    QLog::Warning("URL:" + GetURL());
#ifdef NDEBUG
    if (KEY == kDefaultKey)
        QLog::Warning(
            "The server request key is the built-in default; set QUELL_SERVER_REQUEST_KEY for a release");
#endif
    AttachToFrameLoop();
}

void NetworkManager::OnDestroy() {
    // Unhook first, so that no frame polls while the run is being taken down.
    DetachFromFrameLoop();
    // Requests of a finished run must not call back into the next one.
    http_ = std::make_unique<engine::HttpClient>();
    waitingParts.clear();
    onErrorHandle_.clear();
    // Clearing the fields directly leaves the saved values alone; SetToken("") and its like would
    // wipe them, and the next OnInit would find no login.
    token_.clear();
    sequence_ = 0;
    deviceId_.clear();
    facebookId_.clear();
    offlineLogged_ = false;
    Manager::OnDestroy();
}

void NetworkManager::AttachToFrameLoop() {
    engine::Application* app = engine::Application::Current();
    // Without an application there is no hook, and requests advance only when someone calls Poll.
    // Being attached to the same application already is a no-op, which prevents a second hook and
    // two polls per frame.
    if (!app || app == hookApp_) return;
    DetachFromFrameLoop();
    hookApp_ = app;
    hook_ = app->AddHook(engine::FramePhase::Poll, "NetworkManager", [this] { Poll(); });
}

void NetworkManager::DetachFromFrameLoop() {
    // A hook dies with its application; only a live one is removed.
    if (hookApp_ && engine::Application::Current() == hookApp_) hookApp_->RemoveHook(hook_);
    hookApp_ = nullptr;
    hook_ = 0;
}

void NetworkManager::Poll() {
    http_->Poll();
}

std::size_t NetworkManager::pendingRequests() const {
    return http_->pending();
}

std::string NetworkManager::GetURL() const {
    return isTestMode ? EDITOR_URL : URL;
}

MessagePart NetworkManager::CreateMessagePart(std::int32_t id) {
    MessagePart part;
    part.id = id;
    part.ts = TimeManager::GetTimeStamp(true);
    if (MessagePart::GetMessageType(id) == 4) {
        // Only type 4 parts use up a sequence number. It is raised and saved before the part takes
        // it: with 7 stored, this part carries 8 and 8 is already in the save, so a restart does
        // not hand it out again, even if the part is not sent.
        SetSequence(sequence_ + 1);
        part.sequence = sequence_;
    }
    return part;
}

void NetworkManager::AddMessagePart(MessagePart part) {
    waitingParts.push_back(std::move(part));
}

std::string NetworkManager::GetContentType() const {
    return isTestMode ? "application/json; charset=utf-8" : "application/octet-stream; charset=utf-8";
}

// Type 2 goes first, type 3 last, and the rest by rising sequence: type 3, type 4 with 8, type 2,
// type 4 with 7 becomes type 2, 7, 8, type 3.
int NetworkManager::SortMessage(const MessagePart& a, const MessagePart& b) {
    const int ta = MessagePart::GetMessageType(a.id);
    const int tb = MessagePart::GetMessageType(b.id);
    if (ta == 2) return -1;
    if (tb == 2) return 1;
    if (ta == 3) return 1;
    if (tb == 3) return -1;
    return a.sequence < b.sequence ? -1 : a.sequence > b.sequence ? 1 : 0;
}

void NetworkManager::Post(OnNetworkFinishedDelegate done) {
    // With an empty queue nothing is sent and `done` is not called, so a caller must not wait for
    // it.
    if (waitingParts.empty()) return;
    CommonPostMessage message;
    // Taking the parts out at once means that parts added later belong to the next batch. A failed
    // batch is not put back in the queue.
    message.messageParts = std::exchange(waitingParts, {});
    // A stable sort by "comes before": the comparison above is not a strict order for two parts of
    // one kind, so only its "-1" is trusted.
    std::stable_sort(message.messageParts.begin(), message.messageParts.end(),
                     [](const MessagePart& a, const MessagePart& b) {
                         // Two type 2 parts compare as -1 both ways; the second test rejects that,
                         // so they count as equal and keep their queue order.
                         return SortMessage(a, b) < 0 && SortMessage(b, a) > 0;
                     });
    Post(message, std::move(done));
}

void NetworkManager::Post(BaseMessage& message, OnNetworkFinishedDelegate done) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = message.GetUrl();
    request.connectTimeout = std::chrono::milliseconds(kConnectTimeoutMs);
    request.totalTimeout = std::chrono::milliseconds(kTotalTimeoutMs);
    // The same limit that DecodedContent applies to the encoded bytes.
    request.maxResponseBytes = SCLoginData::kMaxContentBytes + 8;
    request.headers.emplace_back("Content-Type", GetContentType());
    // The login token goes only to the server it came from.
    const std::string base = GetURL();
    if (!base.empty() && request.url.rfind(base, 0) == 0)
        request.headers.emplace_back("Cookie", "token=" + token_);
    const std::string body = message.GetData();
    if (isTestMode)
        request.body.assign(body.begin(), body.end());
    else
        request.body = GetEncodedData(body);
    // The body holds the device id and account ids: only its size is logged.
    QLog::Warning("Send: " + std::to_string(body.size()) + " bytes to " + message.getRequestURI());
    http_->Send(std::move(request), [this, done = std::move(done)](const engine::HttpResponse& response) {
        OnRequestFinished(response, done);
    });
}

void NetworkManager::OnRequestFinished(const engine::HttpResponse& response,
                                       const OnNetworkFinishedDelegate& done) {
    // These values stand for a failure without a server code, and stay when the transport fails or
    // the body does not decode.
    bool success = false;
    int code = -1;
    std::string content;
    if (!response.completed) {
        QLog::Warning("Request failed: " + response.error);
    } else if (std::optional<std::string> decoded =
                   isTestMode
                       ? std::optional<std::string>(std::string(response.body.begin(), response.body.end()))
                       : DecodedContent(response.body)) {
        content = std::move(*decoded);
        QLog::Warning("Receive: " + std::to_string(content.size()) + " bytes");
        const SCLoginData reply = SCLoginData::Parse(content);
        switch (reply.status) {
            case SCLoginData::Status::NotJson:
                QLog::Warning("Receive: the reply is not a JSON object");
                break;
            case SCLoginData::Status::NoCode:
                QLog::Warning("Receive: the reply has no code");
                break;
            case SCLoginData::Status::BadCode:
                Report("statusCode parse error:" + reply.codeText);
                break;
            case SCLoginData::Status::Ok:
                code = reply.code;
                if (code == 200) {
                    // The token is stored before `done` runs, so a request posted from the
                    // callback already carries the new one.
                    ParseHeaders(response);
                    success = true;
                } else if (!AskErrorHandlers(code, content)) {
                    Report("server code " + std::to_string(code));
                }
                break;
        }
    } else {
        QLog::Warning("Receive: the reply does not decode (" + std::to_string(response.body.size()) +
                      " bytes)");
    }
    // Called for every outcome, including a code that a handler dealt with: a handled 500 still
    // arrives as false, 500 and the content.
    if (done) done(success, code, content);
}

bool NetworkManager::AskErrorHandlers(int code, const std::string& content) {
    bool handled = false;
    // A handler may add or remove handlers.
    const auto handlers = onErrorHandle_;
    // The loop runs over a copy, so a handler removed meanwhile is still called this time and a
    // new one waits for the next error. Answers overwrite each other: true followed by false ends
    // as false, and the code is reported.
    for (const auto& [id, handler] : handlers)
        if (handler) handled = handler(code, content);
    return handled;
}

std::vector<std::uint8_t> NetworkManager::GetEncodedData(std::string_view text) const {
    return EncryptBody(text, KEY);
}

std::optional<std::string> NetworkManager::DecodedContent(std::span<const std::uint8_t> bytes) const {
    if (bytes.size() > SCLoginData::kMaxContentBytes + 8) return std::nullopt;
    return DecryptBody(bytes, KEY);
}

void NetworkManager::ParseHeaders(const engine::HttpResponse& response) {
    for (const std::string& value : response.HeaderValues("set-cookie")) {
        // Only the cookie's own value is the token; its attributes follow the first ";".
        const std::string_view cookie = Trim(std::string_view(value).substr(0, value.find(';')));
        constexpr std::string_view prefix = "token=";
        // "token=abc; Path=/" yields "abc"; other cookies are skipped, and of several token
        // cookies the last one stays.
        if (cookie.rfind(prefix, 0) != 0) continue;
        SetToken(std::string(cookie.substr(prefix.size())));
    }
}

bool NetworkManager::IsNetWorkReachability() {
    // Checked before the device's connection, since without a server address it makes no
    // difference. The log line appears once per run, as OnDestroy resets the flag.
    if (GetURL().empty()) {
        if (!offlineLogged_)
            QLog::Log(LogTag::Net, "No game server set (--server URL): the game plays offline");
        offlineLogged_ = true;
        return false;
    }
    switch (engine::Reachability::Current()) {
        case engine::NetworkReachability::NotReachable:
            QLog::Log("当前没有联网，请您先联网后进行操作！");
            return false;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            QLog::Log("当前使用的是移动网络,是否继续更新！");
            return true;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            QLog::Log("当前使用的是WIFI,请放心使用!");
            return true;
    }
    return false;
}

void NetworkManager::Test() {
    CommonPostMessage message;
    message.messageParts.push_back(MessagePart{});
    // Bodies are never logged, not even this empty one: only its size.
    QLog::Error("Test batch: " + std::to_string(message.GetData().size()) + " bytes");
}

std::string NetworkManager::Shorten(std::string_view id) {
    // Ids of up to 8 bytes are masked whole, as six shown characters would give most of them away.
    // "abcdefghij" becomes "abcd…ij".
    if (id.size() <= 8) return std::string(id.size(), '*');
    return std::string(id.substr(0, 4)) + "…" + std::string(id.substr(id.size() - 2));
}

}  // namespace quell
