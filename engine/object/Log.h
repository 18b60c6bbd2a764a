#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

// The engine's console: low-level diagnostics of the engine itself. The game's own logging library
// sits above this and can install itself as the sink.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    // Replaces the sink; returns the previous one so tests can restore it.
    static LogSink SetSink(LogSink sink);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

const char* ToString(LogLevel level);

}  // namespace engine
