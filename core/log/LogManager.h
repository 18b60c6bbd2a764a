#pragma once

#include <exception>
#include <string_view>

#include "core/log/VessikLog.h"

namespace quell::LoomFramework {

// Plain log lines of every subsystem, forwarded to the framework log; exceptions and breadcrumb
// lines also go to the crash reports once the game has set them.
class LogManager {
public:
    // Where exceptions and breadcrumbs are reported (the game's analytics services). Set at
    // start-up; not owned. Implementations never throw.
    class ICrashReporter {
    public:
        virtual ~ICrashReporter() = default;
        virtual void LogException(const std::exception& exception) = 0;
        virtual void LogInfo(std::string_view line) = 0;
    };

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
    // A breadcrumb line for the crash reports; nothing without a reporter. Never throws.
    static void LogInfo(std::string_view line);

    // Null detaches the reporter; returns the previous one.
    static ICrashReporter* SetCrashReporter(ICrashReporter* reporter);

private:
    static inline ICrashReporter* crashReporter_ = nullptr;
};

}  // namespace quell::LoomFramework
