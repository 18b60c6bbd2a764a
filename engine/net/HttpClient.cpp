/*
 * Runs many HTTP requests side by side on one libcurl multi handle. Send checks the address, sets
 * up an easy handle and stores the Transfer in transfers_, or in refused_ with an error if it
 * cannot start. Poll advances the running ones, takes the finished ones out of both lists and
 * gives each to Finish, which calls its completion. libcurl keeps raw pointers into a Transfer, so
 * its easy handle must leave the multi handle before it is destroyed. Nothing is locked: calls on
 * one client must not overlap between threads.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/object/Log.h"

namespace engine {

namespace {

// libcurl's global setup must come before its other work and is shared by the process, so
// call_once runs it once however many clients are built.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Uses libcurl's own parser, so the address is split by the library that will later request it.
// Gives nothing if it cannot be parsed or lacks a scheme or host.
std::optional<UrlParts> ParseUrl(std::string_view url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<UrlParts> parts;
    // libcurl needs a terminated string, which a string_view does not promise.
    const std::string text(url);
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            parts = UrlParts{Lower(scheme), Lower(host)};
        // Freed outside the condition because the scheme may have been allocated when the host
        // failed; curl_free accepts null.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(handle);
    return parts;
}

}  // namespace

// Compares exactly, which works because OnHeader stores names in lower case. A repeated header
// such as set-cookie gives one value per line; an absent one gives an empty list.
std::vector<std::string> HttpResponse::HeaderValues(std::string_view lowerName) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : headers)
        if (name == lowerName) values.push_back(value);
    return values;
}

// One request with all that libcurl points at while it runs: body, error buffer and header list.
// It lives behind a unique_ptr so its address holds when the lists grow or it moves between them.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Completion done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it refers to the header list until it is cleaned up.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Checked before storing, so the body never exceeds the limit. With a limit of 1000 and
        // 900 bytes stored, a piece of 100 fits and one of 101 ends the transfer.
        if (self->response.body.size() + bytes > self->request.maxResponseBytes) {
            self->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        self->response.body.insert(self->response.body.end(), data, data + bytes);
        return bytes;
    }

    // libcurl passes one header line per call, line ending included. "Content-Type: text/html" is
    // stored as "content-type" and "text/html". Any return value other than the byte count would
    // abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        const std::string_view line(data, bytes);
        // A status line starts a new header block (after "100 Continue", say).
        if (line.rfind("HTTP/", 0) == 0) {
            self->response.headers.clear();
            return bytes;
        }
        // Splits at the first colon, so a value may contain more of them. The blank line ending
        // the headers has none and is skipped.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return bytes;
        self->response.headers.emplace_back(Lower(Trim(line.substr(0, colon))),
                                            std::string(Trim(line.substr(colon + 1))));
        return bytes;
    }
};

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Detaches the easy handles, then frees them with their transfers, and the multi handle last.
// Requests still pending are dropped without running their completions.
HttpClient::~HttpClient() {
    for (auto& transfer : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    std::string h(host);
    // An IPv6 host in a URL has brackets, which inet_pton does not accept: "[::1]" becomes "::1".
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (Lower(h) == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::optional<std::string> HttpClient::CheckUrl(std::string_view url) {
    const std::optional<UrlParts> parts = ParseUrl(url);
    if (!parts) return std::string("not a valid address");
    if (parts->scheme == "https") return std::nullopt;
    if (parts->scheme == "http") {
        if (IsLoopbackHost(parts->host)) return std::nullopt;
        return std::string("plain http is only for loopback addresses");
    }
    return "scheme " + parts->scheme + " is not allowed";
}

// Each way out leaves the transfer in refused_ or transfers_, so the caller has the id before the
// completion can run.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    const RequestId id = transfer->id;

    if (std::optional<std::string> refused = CheckUrl(transfer->request.url)) {
        transfer->response.error = "refused: " + *refused;
        refused_.push_back(std::move(transfer));
        return id;
    }
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    if (!easy || !multi_) {
        transfer->response.error = "the HTTP client could not start a transfer";
        refused_.push_back(std::move(transfer));
        return id;
    }
    const HttpRequest& r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A followed redirect could lead to an address that CheckUrl has not seen.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals, which would affect the whole process, for its time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (r.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // libcurl does not copy the body, so it must stay in the Transfer until the end. An empty
        // vector may have a null data pointer, which would make libcurl ask a read callback for
        // the body; "" avoids that.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // No "Expect: 100-continue" round trip for small bodies.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    for (const auto& [name, value] : r.headers) {
        const std::string line = name + ": " + value;
        // curl_slist_append copies the text, so the temporary line may go.
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        transfer->response.error = "the HTTP client could not start a transfer";
        refused_.push_back(std::move(transfer));
        return id;
    }
    transfers_.push_back(std::move(transfer));
    return id;
}

// An id found in neither list is ignored.
void HttpClient::Cancel(RequestId id) {
    auto matches = [id](const std::unique_ptr<Transfer>& t) { return t->id == id; };
    std::erase_if(refused_, matches);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), matches);
    if (it == transfers_.end()) return;
    // Must come before the erase, which destroys the Transfer and its easy handle.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
    transfers_.erase(it);
}

std::size_t HttpClient::pending() const {
    return transfers_.size() + refused_.size();
}

void HttpClient::Poll() {
    // Completions may send or cancel requests: finished transfers leave the lists first.
    std::vector<std::unique_ptr<Transfer>> finished = std::exchange(refused_, {});
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        // Does the work that is possible now and returns without waiting for the network.
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Handle and result are copied out now because the message is no longer valid once the
            // handle is removed below.
            CURL* easy = msg->easy_handle;
            const CURLcode result = msg->data.result;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
            if (it == transfers_.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(*it);
            transfers_.erase(it);
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
            HttpResponse& response = transfer->response;
            if (result == CURLE_OK) {
                // Completed means a whole reply arrived, whatever its status: a 404 ends here too,
                // with status 404 and no error.
                response.completed = true;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            } else {
                response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
                // The size limit is named first, as libcurl would only report a write error for
                // it. Next comes libcurl's detailed text, then the general text for the code.
                response.error =
                    transfer->tooLarge
                        ? "reply larger than " + std::to_string(transfer->request.maxResponseBytes) + " bytes"
                    : transfer->errorText[0] ? std::string(transfer->errorText)
                                             : std::string(curl_easy_strerror(result));
                // Part of a body may have arrived before the failure; it is not handed on.
                response.body.clear();
            }
            finished.push_back(std::move(transfer));
        }
    }
    for (auto& transfer : finished) Finish(std::move(transfer));
}

// Owns the transfer, so the response passed to the completion is gone once this returns.
// Exceptions stop here, letting Poll go on to the remaining completions.
void HttpClient::Finish(std::unique_ptr<Transfer> transfer) {
    if (!transfer->done) return;
    try {
        transfer->done(transfer->response);
    } catch (const std::exception& e) {
        Log::Error("HTTP completion threw: {}", e.what());
    } catch (...) {
        Log::Error("HTTP completion threw");
    }
}

}  // namespace engine
