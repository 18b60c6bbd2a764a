/*
 * Sends an exception's text to the framework log and the exception itself to the optional crash
 * reporter.
 */
#include "core/log/LogManager.h"

#include <utility>

#include "core/errors/ExceptionText.h"

namespace quell::LoomFramework {

void LogManager::LogException(const std::exception& exception) {
    try {
        VessikLog::LogError(FullExceptionText(exception));
    } catch (...) {
    }
    // Guarded apart from the log step, so a failure while building or writing the text still
    // leaves the report to be made.
    if (crashReporter_) {
        try {
            crashReporter_->LogException(exception);
        } catch (...) {
        }
    }
}

void LogManager::LogInfo(std::string_view line) {
    if (!crashReporter_) return;
    try {
        crashReporter_->LogInfo(line);
    } catch (...) {
    }
}

LogManager::ICrashReporter* LogManager::SetCrashReporter(ICrashReporter* reporter) {
    return std::exchange(crashReporter_, reporter);
}

}  // namespace quell::LoomFramework
