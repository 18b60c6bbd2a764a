#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::detail {

// Raised by the readers below inside the animation file parsers, which catch it at their top and
// return the message; it names the place in the file ("states[2].speed: expected a number").
class AnimParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowAt(std::string_view where, std::string_view message);
std::string Child(std::string_view where, std::string_view key);
std::string Index(std::string_view where, std::size_t index);

// `j` must be an object whose keys are all among `allowed`.
void ExpectObject(const nlohmann::json& j, std::string_view where,
                  std::initializer_list<std::string_view> allowed);
// The member `key`, or null when absent.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);
const nlohmann::json& Require(const nlohmann::json& object, std::string_view key, std::string_view where);

float ReadFloat(const nlohmann::json& j, std::string_view where);  // finite
int ReadInt(const nlohmann::json& j, std::string_view where);
bool ReadBool(const nlohmann::json& j, std::string_view where);
const std::string& ReadString(const nlohmann::json& j, std::string_view where);

// Optional members with a default.
float FloatOr(const nlohmann::json& object, std::string_view key, float fallback, std::string_view where);
int IntOr(const nlohmann::json& object, std::string_view key, int fallback, std::string_view where);
bool BoolOr(const nlohmann::json& object, std::string_view key, bool fallback, std::string_view where);

// Parses text, refusing nesting deeper than animation files ever need.
nlohmann::json ParseJsonText(std::string_view text);

}  // namespace engine::detail
