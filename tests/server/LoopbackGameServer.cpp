/*
 * Plays the game's server over real HTTP on the local machine, with players, accounts and session
 * tokens held in memory. A posted batch is decoded, recorded and passed to Handle, which changes
 * the state and builds the reply; a queued fault may then delay, replace or cut off that reply.
 * Requests run on httplib's threads while tests call the public methods, so both sides share the
 * state under one mutex. That mutex must let its owner lock it again, because Handle and
 * BindAccount call methods that take it themselves.
 */
#include "tests/server/LoopbackGameServer.h"

#include <chrono>

#include <httplib.h>

#include "services/network/NetworkManager.h"
#include "services/network/protocol/BodyCipher.h"

namespace quell::testing {

namespace {

using nlohmann::json;

json ProgressJson(const LoopbackGameServer::Progress& p) {
    return {{"round", p.round},           {"wheelNum", p.wheelNum},
            {"propUndo", p.propUndo},     {"propHammer", p.propHammer},
            {"propMagnet", p.propMagnet}, {"propNext", p.propNext},
            {"guideStep", p.guideStep},   {"achievementScore", p.achievementScore}};
}

// A missing key, a string or a fraction such as 1.5 all give the fallback. The save branch passes
// the current value as fallback, so a payload holding only "round" leaves the other fields as they
// were.
int IntOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string TextOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a cookie header that starts with the prefix is recognised: "token=tk7xp3" gives "tk7xp3",
// while "a=b; token=tk7xp3" gives an empty string. Anything after the token would be kept as part
// of it.
std::string TokenOf(const std::string& cookie) {
    const std::string prefix = "token=";
    return cookie.rfind(prefix, 0) == 0 ? cookie.substr(prefix.size()) : std::string();
}

}  // namespace

LoopbackGameServer::LoopbackGameServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Post("/pipforge/api/messages", [this](const httplib::Request& req, httplib::Response& res) {
        Received request;
        request.path = req.path;
        for (const auto& [key, value] : req.params) {
            if (!request.query.empty()) request.query += '&';
            request.query += key + "=" + value;
        }
        request.contentType = req.get_header_value("Content-Type");
        request.cookie = req.get_header_value("Cookie");
        // Matching just the start also accepts "application/json; charset=utf-8". The flag decides
        // the reply's form too: a plain request gets plain JSON, any other gets an encrypted body.
        const bool plain = request.contentType.rfind("application/json", 0) == 0;
        const std::vector<std::uint8_t> bytes(req.body.begin(), req.body.end());
        std::optional<std::string> text =
            plain ? std::optional<std::string>(req.body) : DecryptBody(bytes, NetworkManager::KEY);
        // Parsing is told not to throw. Text that cannot be decrypted or parsed ends up as a null
        // batch, which is still recorded and which Handle answers with 400.
        request.batch = text ? json::parse(*text, nullptr, false) : json();
        if (request.batch.is_discarded()) request.batch = json();

        Fault fault;
        std::string setCookie;
        int httpStatus = 200;
        std::string reply;
        {
            std::lock_guard lock(mutex);
            received_.push_back(request);
            // One fault is used up per request, in the order pushed. Handle runs even when a fault
            // is due, so the state changes although the client may never hear of it: if a save
            // with sequence 5 has its connection dropped, sending 5 again gets 633.
            if (!faults_.empty()) {
                fault = faults_.front();
                faults_.pop_front();
            }
            reply = Handle(request, setCookie, httpStatus);
        }
        // The lock is already released here, so a delayed reply holds up neither other requests
        // nor a test reading the state.
        if (fault.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
        if (fault.dropConnection) {
            // Announces 64 bytes, then the provider returns false before writing any, so httplib
            // gives up on the response and the client sees a broken transfer.
            res.set_content_provider(64, "application/octet-stream",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        // A forced code replaces the whole body and withholds the session cookie, but the HTTP
        // status stays as Handle set it. With codeAsText alone the real reply is kept and just its
        // code turns into text, 200 becoming "200".
        if (fault.code) {
            json body = {{"code", *fault.code}};
            if (fault.codeAsText) body["code"] = std::to_string(*fault.code);
            reply = body.dump();
            setCookie.clear();
        } else if (fault.codeAsText) {
            json body = json::parse(reply);
            body["code"] = std::to_string(body["code"].get<int>());
            reply = body.dump();
        }
        // Later overrides win: this text replaces even a forced code, and a cookie set by the
        // fault is sent although the forced code cleared the real one. Padding uses trailing
        // spaces, which JSON ignores, so a 100-byte reply grown to 4096 still parses.
        if (fault.json) reply = *fault.json;
        if (fault.oversizedBytes > reply.size()) reply.append(fault.oversizedBytes - reply.size(), ' ');
        if (fault.setCookie) setCookie = *fault.setCookie;
        if (!setCookie.empty()) res.set_header("Set-Cookie", setCookie);
        res.status = httpStatus;
        if (fault.rawBody) {
            res.set_content(*fault.rawBody, "application/octet-stream");
        } else if (plain) {
            res.set_content(reply, "application/json");
        } else {
            const std::vector<std::uint8_t> cipher = EncryptBody(reply, NetworkManager::KEY);
            res.set_content(std::string(cipher.begin(), cipher.end()), "application/octet-stream");
        }
    });
    // Binding happens before the thread starts, so the port is known by the time BaseUrl needs it.
    // listen_after_bind blocks, hence the separate thread, and the wait below lets the constructor
    // return only once the server is running.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stopping makes the listen call return. The join must follow, since destroying a joinable
// std::thread ends the process and the handler uses this object's members.
LoopbackGameServer::~LoopbackGameServer() {
    server_->stop();
    thread_.join();
}

// Ends at "/pipforge"; the client has to add "/api/messages" to reach the registered route.
std::string LoopbackGameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/pipforge";
}

void LoopbackGameServer::AddSocialAccount(const std::string& userId, const std::string& accessToken) {
    std::lock_guard lock(mutex);
    accountTokens_[userId] = accessToken;
}

// Creates the device's player if there is none yet, and replaces any earlier binding of the same
// account.
void LoopbackGameServer::BindAccount(const std::string& facebookId, const std::string& device) {
    std::lock_guard lock(mutex);
    byAccount_[facebookId] = TouristPlayer(device).id;
}

void LoopbackGameServer::PushFault(Fault fault) {
    std::lock_guard lock(mutex);
    faults_.push_back(std::move(fault));
}

// Finds the device's player or creates one with the next "p" number. The lock covers the lookup
// only; the caller goes on using the reference after it is released, unless it holds the lock
// itself.
LoopbackGameServer::Player& LoopbackGameServer::TouristPlayer(const std::string& device) {
    std::lock_guard lock(mutex);
    auto it = byDevice_.find(device);
    if (it != byDevice_.end()) return players_[it->second];
    const std::string id = "p" + std::to_string(nextPlayer_++);
    byDevice_[device] = id;
    Player& player = players_[id];
    player.id = id;
    return player;
}

// Unlike TouristPlayer this never creates a player. Handle relies on the null result to tell an
// unbound account from a bound one.
LoopbackGameServer::Player* LoopbackGameServer::AccountPlayer(const std::string& facebookId) {
    std::lock_guard lock(mutex);
    auto it = byAccount_.find(facebookId);
    return it == byAccount_.end() ? nullptr : &players_[it->second];
}

// Returns a copy, so a test can walk through it while new requests arrive.
std::vector<LoopbackGameServer::Received> LoopbackGameServer::received() {
    std::lock_guard lock(mutex);
    return received_;
}

std::size_t LoopbackGameServer::receivedCount() {
    std::lock_guard lock(mutex);
    return received_.size();
}

// Takes no lock, so the caller must hold it, as the request handler does around Handle. An absent
// or unknown token gives null, which Handle answers with 611.
LoopbackGameServer::Player* LoopbackGameServer::PlayerForToken(const std::string& cookie) {
    auto it = tokens_.find(TokenOf(cookie));
    return it == tokens_.end() ? nullptr : &players_[it->second];
}

json LoopbackGameServer::ReplyFor(const Player& player, bool firstBind) const {
    json user = ProgressJson(player.progress);
    user["id"] = player.id;
    user["timeLogin"] = player.timeLogin;
    user["timeFirst"] = player.timeFirst;
    json state = {{"sequence", player.sequence},
                  {"commit", json::array({0, gmStamp})},
                  {"create", json::array()},
                  {"ts", serverTime},
                  {"binded", ""}};
    json data = {{"user", user}, {"state", state}};
    // The key is left out, not sent as false, when this is not a first binding.
    if (firstBind) data["firstBind"] = true;
    return {{"code", 200}, {"data", data}};
}

// Works through the parts in order and returns the last one's reply. A failing part ends the batch
// at once, but what earlier parts changed stays, including a cookie already issued. Only a missing
// or empty batch sets HTTP status 400; other errors travel as a code inside a 200 response.
std::string LoopbackGameServer::Handle(const Received& request, std::string& setCookie, int& httpStatus) {
    const json& batch = request.batch;
    if (!batch.is_array() || batch.empty()) {
        httpStatus = 400;
        return json{{"code", 400}}.dump();
    }
    json reply;
    for (const json& part : batch) {
        // A part is an array with the sequence at 0, the integer message id at 1 and an optional
        // payload object at 3. A payload of another type counts as empty.
        if (!part.is_array() || part.size() < 3 || !part[1].is_number_integer())
            return json{{"code", 400}}.dump();
        const int id = part[1].get<int>();
        const json payload = part.size() > 3 && part[3].is_object() ? part[3] : json::object();
        if (id == 21100) {
            Player* player = nullptr;
            const std::string facebook = TextOr(payload, "facebook");
            if (!facebook.empty()) {
                auto known = accountTokens_.find(facebook);
                if (known == accountTokens_.end() || known->second != TextOr(payload, "accessToken"))
                    return json{{"code", 403}}.dump();
                player = AccountPlayer(facebook);
            }
            // Reached without an account, or with a valid account that is not bound yet. The
            // latter plays as the device's player, and no binding is made here.
            if (!player) player = &TouristPlayer(TextOr(payload, "device"));
            // The running number makes every token distinct, even for repeated logins: "tk4xp2",
            // then "tk5xp2". Earlier tokens are left in the map and keep working.
            const std::string token = "tk" + std::to_string(nextToken_++) + "x" + player->id;
            tokens_[token] = player->id;
            setCookie = "token=" + token + "; Path=/; HttpOnly";
            reply = ReplyFor(*player, false);
        } else if (id == 31100) {
            Player* player = PlayerForToken(request.cookie);
            const std::string facebook = TextOr(payload, "facebook");
            auto known = accountTokens_.find(facebook);
            if (!player) return json{{"code", 611}}.dump();
            if (known == accountTokens_.end() || known->second != TextOr(payload, "accessToken"))
                return json{{"code", 403}}.dump();
            Player* bound = AccountPlayer(facebook);
            // An unbound account is tied to the current player. Otherwise this session's token is
            // pointed at the account's player; the device's own player is kept, and a later login
            // by device alone finds it again.
            if (!bound) {
                byAccount_[facebook] = player->id;
                reply = ReplyFor(*player, true);
            } else {
                // The device now plays as the account's player.
                tokens_[TokenOf(request.cookie)] = bound->id;
                reply = ReplyFor(*bound, false);
            }
        } else if (id == 42100) {
            Player* player = PlayerForToken(request.cookie);
            if (!player) return json{{"code", 611}}.dump();
            const int sequence = part[0].is_number_integer() ? part[0].get<int>() : 0;
            // Sequences must rise strictly but may skip: with 5 stored, 5 is refused with 633
            // while 6 and 9 are accepted. A sequence that is not an integer counts as 0. Refused
            // saves leave the progress untouched.
            if (sequence <= player->sequence) return json{{"code", 633}}.dump();
            player->sequence = sequence;
            Progress& p = player->progress;
            p.round = IntOr(payload, "round", p.round);
            p.wheelNum = IntOr(payload, "wheelNum", p.wheelNum);
            p.propUndo = IntOr(payload, "propUndo", p.propUndo);
            p.propHammer = IntOr(payload, "propHammer", p.propHammer);
            p.propMagnet = IntOr(payload, "propMagnet", p.propMagnet);
            p.propNext = IntOr(payload, "propNext", p.propNext);
            p.guideStep = IntOr(payload, "guideStep", p.guideStep);
            p.achievementScore = IntOr(payload, "achievementScore", p.achievementScore);
            p.groupId = IntOr(payload, "groupId", p.groupId);
            reply = ReplyFor(*player, false);
        } else {
            return json{{"code", 404}}.dump();
        }
    }
    return reply.dump();
}

}  // namespace quell::testing
