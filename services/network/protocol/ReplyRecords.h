#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Result.h"

namespace quell {

struct SCErrorData {
    int code = 0;
    std::string msg;
};

struct SCUserData {
    std::string id;
    int round = 0;
    int wheelNum = 0;
    int propUndo = 0;
    int propHammer = 0;
    int propMagnet = 0;
    int propNext = 0;
    int guideStep = 0;
    int achievementScore = 0;
    std::int64_t timeLogin = 0;
    std::int64_t timeFirst = 0;
};

struct SCStateData {
    int sequence = 0;
    std::vector<std::int64_t> commit;
    std::int64_t ts = 0;
};

// What a successful reply carries. Every field is checked before use: counts out of their range
// are clamped (and named in `clamped`), a missing part or a wrong type refuses the whole reply.
struct SuccessData {
    SCUserData user;
    SCStateData state;
    bool firstBind = false;
    std::vector<std::string> clamped;
};

// The reply to any of the three requests: the status code and, for 200, the success data.
class SCLoginData {
public:
    enum class Status {
        Ok,       // a JSON object with a readable "code"
        NotJson,  // not a JSON object (or too big or too deep to read)
        NoCode,   // no "code" member
        BadCode,  // "code" is neither a whole number nor a text holding one
    };

    static constexpr std::size_t kMaxContentBytes = 256 * 1024;
    static constexpr int kMaxDepth = 16;

    static SCLoginData Parse(std::string_view content);

    Status status = Status::NotJson;
    int code = -1;
    // The "code" member as sent, shortened, for the log when it cannot be read.
    std::string codeText;

    // The success data, or why it cannot be read.
    engine::Result<SuccessData> ToSuccessData() const;
    // The "data" member as a list of errors; empty when absent or of another shape.
    std::vector<SCErrorData> ToFailData() const;

private:
    std::string data_;  // the "data" member's JSON text, empty when absent
};

// True when `text`'s arrays and objects nest at most `maxDepth` deep (strings are skipped).
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace quell
