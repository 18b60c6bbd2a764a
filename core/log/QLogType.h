#pragma once

#include <cstdint>
#include <string_view>

namespace quell {

enum class QLogType : int {
    None = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
    Assert = 4,
    Exception = 5,
    EngineException = 6,
    Debug = 7,
    Count = 8,
};

// Bit flags: where the lines of one level go.
enum class LogOutput : std::uint32_t { None = 0, Console = 1, File = 2, ToServer = 4 };

constexpr std::uint32_t operator|(LogOutput a, LogOutput b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, LogOutput b) {
    return a | static_cast<std::uint32_t>(b);
}

// The channel of a tagged line; its name is printed in the line.
enum class LogTag : int {
    Core = 0,
    UI = 1,
    Logic = 2,
    Res = 3,
    Net = 4,
    SDK = 5,
    Purchase = 6,
    Data = 7,
    Music = 8,
    Job = 9
};

std::string_view ToString(QLogType type);  // "Info"; empty for a value outside the enumeration
std::string_view ToString(LogTag tag);     // "Core"; empty for a value outside the enumeration

}  // namespace quell
