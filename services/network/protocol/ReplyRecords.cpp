/*
 * Reads a server reply in two stages. Parse checks size and nesting on the raw text, reads the
 * outer object, settles the status and code, and keeps the "data" member as JSON text.
 * ToSuccessData or ToFailData parses that text again when the caller knows which shape to expect.
 * The success path is strict about types and required members, while the failure path skips what
 * it cannot read.
 */
#include "services/network/protocol/ReplyRecords.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace quell {

namespace {

using nlohmann::json;

// Both ends belong to the range. A range used with an int field must itself fit in an int, because
// the value is narrowed by a plain cast after clamping.
struct Range {
    std::int64_t low, high;
};

// The widest values a player's progress can honestly reach.
constexpr Range kCount{0, 9'999'999};
constexpr Range kProps{0, 99'999};
constexpr Range kWheel{0, 1'000};
constexpr Range kGuide{0, 1'000};
constexpr Range kScore{0, std::numeric_limits<int>::max()};
constexpr Range kSequence{0, std::numeric_limits<int>::max()};
constexpr Range kTime{0, 253'402'300'799};  // up to 9999-12-31

// Reads whole numbers, clamped into their range. After the first one that is missing or not a
// whole number it reads no more, and status() says which it was.
class Reader {
public:
    explicit Reader(std::vector<std::string>& clamped) : clamped_(clamped) {}

    // With kWheel, 1500 is stored as 1000 and noted as "wheelNum=1500", and -3 is stored as 0. On
    // a failure out keeps its old value.
    void Int(const json& object, const char* name, Range range, std::int64_t& out) {
        if (!status_) return;
        auto it = object.find(name);
        if (it == object.end() || !it->is_number_integer()) {
            status_ = engine::Error{std::string(name) +
                                    (it == object.end() ? " is missing" : " is not a whole number")};
            return;
        }
        std::int64_t value = 0;
        // An unsigned number can be too large for int64, so it is compared and capped before the
        // conversion. The capped value then lies inside the range, so the check further down does
        // not note it twice.
        if (it->is_number_unsigned()) {
            const auto u = it->get<std::uint64_t>();
            value = u > std::uint64_t(range.high) ? range.high : std::int64_t(u);
            if (u > std::uint64_t(range.high))
                clamped_.push_back(std::string(name) + "=" + std::to_string(u));
        } else {
            value = it->get<std::int64_t>();
        }
        if (value < range.low || value > range.high) {
            clamped_.push_back(std::string(name) + "=" + std::to_string(value));
            value = value < range.low ? range.low : range.high;
        }
        out = value;
    }

    // Reads through a 64-bit value so that clamping comes before narrowing; narrowing first could
    // wrap a huge number into a plausible one.
    void Int(const json& object, const char* name, Range range, int& out) {
        std::int64_t value = 0;
        Int(object, name, range, value);
        if (status_) out = static_cast<int>(value);
    }

    const engine::Status& status() const { return status_; }

private:
    std::vector<std::string>& clamped_;
    engine::Status status_;
};

engine::Status ReadUser(const json& user, SuccessData& data) {
    if (!user.is_object()) return engine::Error{"user is not an object"};
    auto id = user.find("id");
    if (id == user.end() || !id->is_string())
        return engine::Error{id == user.end() ? "user.id is missing" : "user.id is not a text"};
    SCUserData& u = data.user;
    u.id = id->get<std::string>();
    // size() counts bytes, not characters: 128 bytes pass and 129 refuse the reply.
    if (u.id.size() > 128) return engine::Error{"user.id is too long"};
    Reader r(data.clamped);
    r.Int(user, "round", kCount, u.round);
    r.Int(user, "wheelNum", kWheel, u.wheelNum);
    r.Int(user, "propUndo", kProps, u.propUndo);
    r.Int(user, "propHammer", kProps, u.propHammer);
    r.Int(user, "propMagnet", kProps, u.propMagnet);
    r.Int(user, "propNext", kProps, u.propNext);
    r.Int(user, "guideStep", kGuide, u.guideStep);
    r.Int(user, "achievementScore", kScore, u.achievementScore);
    r.Int(user, "timeLogin", kTime, u.timeLogin);
    r.Int(user, "timeFirst", kTime, u.timeFirst);
    // The reads above need no checks of their own: after a failure the later ones do nothing, and
    // the first error is returned here.
    return r.status();
}

engine::Status ReadState(const json& state, SuccessData& data) {
    if (!state.is_object()) return engine::Error{"state is not an object"};
    Reader r(data.clamped);
    SCStateData& s = data.state;
    r.Int(state, "sequence", kSequence, s.sequence);
    r.Int(state, "ts", kTime, s.ts);
    if (!r.status()) return r.status();
    // The list is optional; when it is absent, s.commit stays empty and the state is still
    // accepted.
    auto commit = state.find("commit");
    if (commit != state.end()) {
        if (!commit->is_array()) return engine::Error{"state.commit is not an array"};
        for (const json& element : *commit) {
            if (!element.is_number_integer())
                return engine::Error{"state.commit holds a value that is not a whole number"};
            // Checked as unsigned first, since a value above the int64 maximum could not be read
            // as a signed number.
            const bool huge =
                element.is_number_unsigned() && element.get<std::uint64_t>() > std::uint64_t(kTime.high);
            s.commit.push_back(huge ? kTime.high : element.get<std::int64_t>());
        }
    }
    return {};
}

}  // namespace

// Only counts brackets; whether they pair up is left to the parser. With maxDepth 2, "[[1]]"
// passes and "[[[1]]]" stops at the third bracket.
bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so a \" inside a string does not end it and brackets
            // after it are still ignored.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

SCLoginData SCLoginData::Parse(std::string_view content) {
    SCLoginData reply;
    // Returns the defaults, NotJson and -1. The depth limit also bounds the recursion of the
    // dump() calls below.
    if (content.size() > kMaxContentBytes || !JsonNestingWithin(content, kMaxDepth)) return reply;
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // is_object() test.
    const json object = json::parse(content, nullptr, false);
    if (!object.is_object()) return reply;
    auto code = object.find("code");
    if (code == object.end()) {
        reply.status = Status::NoCode;
        return reply;
    }
    // Assumed until one of the branches below reads a code that fits an int; 2147483648, 1.5 or
    // true leave it standing.
    reply.status = Status::BadCode;
    reply.codeText = code->dump().substr(0, 32);
    if (code->is_number_unsigned()) {
        const auto value = code->get<std::uint64_t>();
        if (value <= std::uint64_t(std::numeric_limits<int>::max())) {
            reply.code = static_cast<int>(value);
            reply.status = Status::Ok;
        }
    } else if (code->is_number_integer()) {
        const auto value = code->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            reply.code = static_cast<int>(value);
            reply.status = Status::Ok;
        }
    } else if (code->is_string()) {
        const std::string& text = code->get_ref<const std::string&>();
        int value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // The whole text must be the number: "200" gives 200, while "200x", " 200", "+200" and an
        // out-of-range number are refused.
        if (!text.empty() && ec == std::errc() && ptr == end) {
            reply.code = value;
            reply.status = Status::Ok;
        }
    }
    if (reply.status != Status::Ok) reply.code = -1;
    auto data = object.find("data");
    // A "data" of null is stored as the text "null", so it counts as present but of the wrong
    // shape, unlike an absent member.
    if (data != object.end()) reply.data_ = data->dump();
    return reply;
}

engine::Result<SuccessData> SCLoginData::ToSuccessData() const {
    if (data_.empty()) {
        return engine::Error{"the reply has no data"};
    }
    const json data = json::parse(data_, nullptr, false);
    if (!data.is_object()) {
        return engine::Error{"data is not an object"};
    }
    // Filled locally and returned only at the end, so a reply refused halfway hands out no partial
    // record.
    SuccessData success;
    auto user = data.find("user");
    auto state = data.find("state");
    if (user == data.end() || state == data.end()) {
        return engine::Error{user == data.end() ? "data.user is missing" : "data.state is missing"};
    }
    if (engine::Status read = ReadUser(*user, success); !read) return read.error();
    if (engine::Status read = ReadState(*state, success); !read) return read.error();
    auto firstBind = data.find("firstBind");
    // Absent means false, but a member that is present must be a boolean, so even null refuses the
    // reply.
    if (firstBind != data.end()) {
        if (!firstBind->is_boolean()) {
            return engine::Error{"data.firstBind is not true or false"};
        }
        success.firstBind = firstBind->get<bool>();
    }
    return success;
}

// An entry that is not an object is dropped, and an unreadable member keeps its default:
// [{"code":5},7] gives one error with code 5 and an empty msg.
std::vector<SCErrorData> SCLoginData::ToFailData() const {
    std::vector<SCErrorData> errors;
    if (data_.empty()) return errors;
    const json data = json::parse(data_, nullptr, false);
    if (!data.is_array()) return errors;
    for (const json& entry : data) {
        if (!entry.is_object()) continue;
        SCErrorData error;
        if (auto c = entry.find("code"); c != entry.end() && c->is_number_integer())
            error.code = c->get<int>();
        if (auto m = entry.find("msg"); m != entry.end() && m->is_string()) error.msg = m->get<std::string>();
        errors.push_back(std::move(error));
    }
    return errors;
}

}  // namespace quell
