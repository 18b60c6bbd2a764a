#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace quell::testing {

// A game server on 127.0.0.1 and a free port, answering on its own thread, for tests only. It
// speaks the game's protocol (cipher bodies, or plain JSON when the client sends JSON) and keeps
// players by device id and by social account:
// - login: a tourist player per device, or the player bound to the social account when its access
//   token is the registered one (code 403 otherwise); a fresh token cookie each time;
// - bind: needs the token cookie and the account's access token; the first bind of an account
//   binds it to the caller's player (firstBind true), a later one answers the account's player;
// - upload: needs the token cookie and a sequence above the player's; stores the progress.
// Faults queued with PushFault shape the next replies, one fault per request.
class LoopbackGameServer {
public:
    struct Progress {
        int round = 0, wheelNum = 0, propUndo = 0, propHammer = 0, propMagnet = 0, propNext = 0;
        int guideStep = 0, achievementScore = 0, groupId = 0;
    };
    struct Player {
        std::string id;
        Progress progress;
        int sequence = 0;
        std::int64_t timeLogin = 1'700'000'000, timeFirst = 1'690'000'000;
    };
    struct Fault {
        std::optional<int> code = {};               // reply with this code (and no data)
        bool codeAsText = false;                    // "code" sent as a text
        std::optional<std::string> json = {};       // this reply text instead, ciphered as usual
        std::optional<std::string> rawBody = {};    // these bytes as they stand, not ciphered
        std::size_t oversizedBytes = 0;             // a valid reply padded to this many bytes
        int delayMs = 0;                            // wait before answering
        bool dropConnection = false;                // close the connection without a reply
        std::optional<std::string> setCookie = {};  // this Set-Cookie header instead of the token's
    };
    struct Received {
        std::string path, query, contentType, cookie;
        nlohmann::json batch;  // the decoded batch, or null when it did not decode
    };

    LoopbackGameServer();
    ~LoopbackGameServer();

    // The base address to point the game at ("--server").
    std::string BaseUrl() const;
    int port() const { return port_; }

    void AddSocialAccount(const std::string& userId, const std::string& accessToken);
    // The account belongs to that device's player from now on.
    void BindAccount(const std::string& facebookId, const std::string& device);
    void PushFault(Fault fault);
    // The device's tourist player, made on first use.
    Player& TouristPlayer(const std::string& device);
    Player* AccountPlayer(const std::string& facebookId);
    std::vector<Received> received();
    std::size_t receivedCount();
    std::int64_t serverTime = 1'710'000'000;
    int gmStamp = 77;

    // Held while the server thread answers; lock it around reading or changing players.
    std::recursive_mutex mutex;

private:
    std::string Handle(const Received& request, std::string& setCookie, int& httpStatus);
    nlohmann::json ReplyFor(const Player& player, bool firstBind) const;
    Player* PlayerForToken(const std::string& cookie);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::map<std::string, Player> players_;         // by player id
    std::map<std::string, std::string> byDevice_;   // device -> player id
    std::map<std::string, std::string> byAccount_;  // social id -> player id
    std::map<std::string, std::string> accountTokens_;
    std::map<std::string, std::string> tokens_;  // login token -> player id
    std::deque<Fault> faults_;
    std::vector<Received> received_;
    int nextPlayer_ = 1;
    int nextToken_ = 1;
};

}  // namespace quell::testing
