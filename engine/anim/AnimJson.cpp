/*
 * Reads typed values out of parsed JSON and turns each problem into an AnimParseError whose text
 * starts with the place in the file. Callers extend that place, a string such as "tracks[0].keys",
 * as they go down the tree and pass it along as `where`; an empty one stands for the top of the
 * file. Nothing is kept between calls, so a parser needs just one catch around its whole body.
 */
#include "engine/anim/AnimJson.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace engine::detail {

namespace {

constexpr int kMaxDepth = 64;

// Not derived from json::exception, so ParseJsonText can tell its own depth limit from a syntax
// error.
struct TooDeep {};

}  // namespace

void ThrowAt(std::string_view where, std::string_view message) {
    if (where.empty()) throw AnimParseError(std::string(message));
    throw AnimParseError(fmt::format("{}: {}", where, message));
}

std::string Child(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
}

std::string Index(std::string_view where, std::size_t index) {
    return fmt::format("{}[{}]", where, index);
}

// A misspelled optional key would otherwise fall back to its default unnoticed, so unknown keys
// are errors.
void ExpectObject(const nlohmann::json& j, std::string_view where,
                  std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) ThrowAt(where, "expected an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        if (!known) ThrowAt(where, fmt::format("unknown setting \"{}\"", key));
    }
}

const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json& Require(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const nlohmann::json* j = Find(object, key);
    if (!j) ThrowAt(where, fmt::format("\"{}\" is missing", key));
    return *j;
}

float ReadFloat(const nlohmann::json& j, std::string_view where) {
    if (!j.is_number()) ThrowAt(where, "expected a number");
    double d = j.get<double>();
    // Checked as a double, because converting a value beyond float's range is undefined; 1e39 is
    // refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        ThrowAt(where, "number out of range");
    return static_cast<float>(d);
}

int ReadInt(const nlohmann::json& j, std::string_view where) {
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
        ThrowAt(where, "whole number out of range");
    }
    if (j.is_number_unsigned()) ThrowAt(where, "whole number out of range");
    // A value written as 3.0 is held as floating point and ends up here.
    ThrowAt(where, "expected a whole number");
}

bool ReadBool(const nlohmann::json& j, std::string_view where) {
    if (!j.is_boolean()) ThrowAt(where, "expected true or false");
    return j.get<bool>();
}

const std::string& ReadString(const nlohmann::json& j, std::string_view where) {
    if (!j.is_string()) ThrowAt(where, "expected a string");
    return j.get_ref<const std::string&>();
}

// The fallback covers an absent key only: a null or a value of the wrong type still throws.
float FloatOr(const nlohmann::json& object, std::string_view key, float fallback, std::string_view where) {
    const nlohmann::json* j = Find(object, key);
    return j ? ReadFloat(*j, Child(where, key)) : fallback;
}

int IntOr(const nlohmann::json& object, std::string_view key, int fallback, std::string_view where) {
    const nlohmann::json* j = Find(object, key);
    return j ? ReadInt(*j, Child(where, key)) : fallback;
}

bool BoolOr(const nlohmann::json& object, std::string_view key, bool fallback, std::string_view where) {
    const nlohmann::json* j = Find(object, key);
    return j ? ReadBool(*j, Child(where, key)) : fallback;
}

nlohmann::json ParseJsonText(std::string_view text) {
    try {
        // The callback sees the depth during parsing, so a file nested too deep is given up before
        // its whole tree is built; returning true keeps the element.
        return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        ThrowAt({}, fmt::format("nested deeper than {} levels", kMaxDepth));
    } catch (const nlohmann::json::exception& e) {
        ThrowAt({}, fmt::format("not valid JSON ({})", e.what()));
    }
}

}  // namespace engine::detail
