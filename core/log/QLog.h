#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/log/QLogType.h"

namespace quell {

// The game's logging front. Lines carry neither level nor time stamp; the tagged forms put the
// channel first, as "【Core】Game Start". Main thread only.
class QLog {
public:
    using QLogTypeT = QLogType;

    // Master switch: when false nothing is logged at all.
    static inline bool print = true;

    // Each argument names the levels of one output, joined by "|" ("Info|Error"); "-1" is none.
    static void Init(std::string_view gameLogFile, std::string_view gameLogConsole,
                     std::string_view gameLogToServer);
    // Once per frame: writes the buffered file lines about once a second. Never throws.
    static void Tick();
    // Writes the buffered file lines now (at pause and quit).
    static void Flush();

    static void Log(std::string_view msg);
    static void Log(std::string_view format, std::string_view args0);
    static void Log(LogTag tag, std::string_view msg);
    static void Log(LogTag tag, std::string_view format, std::string_view args0, std::string_view args1);
    static void Info(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Warning(std::string_view format, std::string_view args0);
    static void Error(std::string_view msg);
    static void Error(std::string_view format, std::string_view args0);
    static void Error(std::string_view format, std::string_view args0, std::string_view args1);
    static void Error(LogTag tag, std::string_view msg);

    // ORs `logOutput` into `list` for every level named in `str`; true when at least one was.
    static bool AddToLogAtrr(LogOutput logOutput, std::array<std::uint32_t, 8>& list, std::string_view str,
                             std::string_view ignoreObjs = {});
};

}  // namespace quell
