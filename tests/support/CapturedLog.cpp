/*
 * Puts a collecting sink into the engine's log, and the counting methods search the lines it
 * stored.
 */
#include "tests/support/CapturedLog.h"

#include <algorithm>

namespace quell::testing {

CapturedLog::CapturedLog(engine::LogLevel least) : least_(least) {
    // SetSink returns the sink it replaces, which is kept for the destructor. The lambda holds
    // `this`, so the object must stay in place while it is installed.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
        if (level < least_) return;
        // The level is checked before the lock because `least_` does not change after
        // construction.
        std::lock_guard lock(mutex_);
        lines.emplace_back(level, message);
    });
}

CapturedLog::~CapturedLog() {
    // Captures that overlap must end in reverse order, or an older sink replaces one still in use.
    engine::Log::SetSink(std::move(previous_));
}

int CapturedLog::Count(std::string_view message) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.second == message; }));
}

int CapturedLog::Count(engine::LogLevel level, std::string_view message) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.first == level && line.second == message;
    }));
}

int CapturedLog::CountAt(engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.first == level; }));
}

int CapturedLog::CountContaining(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.second.find(text) != std::string::npos;
    }));
}

std::string CapturedLog::Text() const {
    std::string text;
    for (const auto& [level, message] : lines) {
        text += engine::ToString(level);
        text += ": ";
        text += message;
        text += '\n';
    }
    return text;
}

}  // namespace quell::testing
