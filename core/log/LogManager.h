#pragma once

#include <exception>

#include "core/log/VessikLog.h"

namespace quell::LoomFramework {

// Plain log lines of every subsystem, forwarded to the framework log.
class LogManager {
public:
    template <class... A>
    static void Log(const A&... values) {
        VessikLog::Log(values...);
    }
    template <class... A>
    static void LogWarning(const A&... values) {
        VessikLog::LogWarning(values...);
    }
    template <class... A>
    static void LogError(const A&... values) {
        VessikLog::LogError(values...);
    }
    // Never throws.
    static void LogException(const std::exception& exception);
};

}  // namespace quell::LoomFramework
