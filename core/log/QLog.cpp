/*
 * Turns the configured level lists into one output mask per level and passes finished log lines to
 * the single LogAgent. Init parses three lists into the same mask array, hands it over with one
 * flag per output, then sets up the flusher. The logging overloads format their text first and
 * meet in Route, which creates the agent if there is none yet.
 */
#include "core/log/QLog.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/log/LogAgent.h"
#include "core/log/LogFlusher.h"
#include "core/log/LogStringTools.h"
#include "engine/object/Log.h"
#include "engine/object/Result.h"

namespace quell {

namespace {

// A level by its exact name or its decimal number.
engine::Result<int> ParseLevel(std::string_view piece) {
    // Count is included, so "Count" parses to 8 and AddToLogAtrr drops it quietly instead of
    // reporting an unknown name.
    for (int i = 0; i <= static_cast<int>(QLogType::Count); ++i)
        if (ToString(static_cast<QLogType>(i)) == piece) return i;
    int value = 0;
    // std::from_chars accepts no plus sign, so one is cut off: "+3" gives 3. front() needs a
    // non-empty piece, which the caller ensures.
    std::string_view digits = piece.front() == '+' ? piece.substr(1) : piece;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text: "3x" stops at the x and is an error.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return engine::Error{"no log level is named '" + std::string(piece) + "'"};
    }
    if (value < 0 || value > static_cast<int>(QLogType::Count)) {
        return engine::Error{"log level " + std::to_string(value) + " lies outside 0.." +
                             std::to_string(static_cast<int>(QLogType::Debug))};
    }
    return value;
}

void Route(QLogType type, std::string_view msg) {
    LogAgent::Instance().log(type, msg);
}

std::string Tagged(LogTag tag, std::string_view msg) {
    return LogStringTools::Format(LogStringTools::CHANNEL_FORMAT, ToString(tag), msg);
}

}  // namespace

bool QLog::AddToLogAtrr(LogOutput logOutput, std::array<std::uint32_t, 8>& list, std::string_view str,
                        std::string_view ignoreObjs) {
    if (str == "-1") return false;
    bool enabled = false;
    std::size_t start = 0;
    // The bound is inclusive so that an empty string or a trailing bar yields one empty piece,
    // which is skipped. For "Info|3" the pieces start at 0 and 5, then start becomes 7, past the
    // size of 6, and the loop ends.
    while (start <= str.size()) {
        std::size_t bar = str.find('|', start);
        std::string_view piece = str.substr(start, bar == std::string_view::npos ? str.npos : bar - start);
        start = bar == std::string_view::npos ? str.size() + 1 : bar + 1;
        if (piece.empty() || piece == ignoreObjs) continue;
        engine::Result<int> level = ParseLevel(piece);
        if (!level) {
            engine::Log::Error("LogType 转换类型失败请进行检查：{}  {}", piece, level.error().message);
            // A bad piece costs only itself; the levels after it are still read.
            continue;
        }
        // Count has to be skipped before the indexing: 8 is one past the last slot of the list.
        if (*level == static_cast<int>(QLogType::None) || *level == static_cast<int>(QLogType::Count))
            continue;
        // OR keeps what earlier lists have set: a level named for File and then Console ends as 2
        // | 1 = 3.
        list[static_cast<std::size_t>(*level)] |= static_cast<std::uint32_t>(logOutput);
        enabled = true;
    }
    return enabled;
}

void QLog::Init(std::string_view gameLogFile, std::string_view gameLogConsole,
                std::string_view gameLogToServer) {
    std::array<std::uint32_t, 8> masks{};
    bool isFileRight = AddToLogAtrr(LogOutput::File, masks, gameLogFile, "");
    bool isConsoleRight = AddToLogAtrr(LogOutput::Console, masks, gameLogConsole, "EngineException");
    bool isToServerRight = AddToLogAtrr(LogOutput::ToServer, masks, gameLogToServer, "");
    LogAgent::Instance().Init(masks, isFileRight, isConsoleRight, isToServerRight);
    LogFlusher::Ensure();
}

void QLog::Tick() {
    try {
        LogAgent::Instance().OnTick();
    } catch (...) {
    }
}

void QLog::Flush() {
    // Uses Existing so that a flush with no agent does not create one just to write nothing.
    if (LogAgent* agent = LogAgent::Existing()) agent->OutToLocalLogFile();
}

void QLog::Log(std::string_view msg) {
    Route(QLogType::Debug, msg);
}
void QLog::Log(std::string_view format, std::string_view args0) {
    Route(QLogType::Debug, LogStringTools::Format(format, args0));
}
void QLog::Log(LogTag tag, std::string_view msg) {
    Route(QLogType::Debug, Tagged(tag, msg));
}
void QLog::Log(LogTag tag, std::string_view format, std::string_view args0, std::string_view args1) {
    // Two passes: the channel goes in front of the format text first, then the second pass fills
    // that text's own placeholders.
    Route(QLogType::Debug, LogStringTools::Format(Tagged(tag, format), args0, args1));
}
void QLog::Info(std::string_view msg) {
    Route(QLogType::Info, msg);
}
void QLog::Warning(std::string_view msg) {
    Route(QLogType::Warning, msg);
}
void QLog::Warning(std::string_view format, std::string_view args0) {
    Route(QLogType::Warning, LogStringTools::Format(format, args0));
}
void QLog::Error(std::string_view msg) {
    Route(QLogType::Error, msg);
}
void QLog::Error(std::string_view format, std::string_view args0) {
    Route(QLogType::Error, LogStringTools::Format(format, args0));
}
void QLog::Error(std::string_view format, std::string_view args0, std::string_view args1) {
    Route(QLogType::Error, LogStringTools::Format(format, args0, args1));
}
void QLog::Error(LogTag tag, std::string_view msg) {
    Route(QLogType::Error, Tagged(tag, msg));
}

}  // namespace quell
