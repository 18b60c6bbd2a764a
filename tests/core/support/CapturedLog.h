/*
 * Swaps a recording sink into the engine log for the lifetime of one object and puts the earlier
 * sink back at the end. Lines are stored in the order written, each with its level, so a test can
 * count exact texts or read them directly.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Log.h"

namespace quell::testing {

// Collects every engine log line written while it lives.
class CapturedLog {
public:
    CapturedLog() {
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view message) { lines.emplace_back(level, message); });
    }
    ~CapturedLog() { engine::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, so the object must stay where it is.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    int Count(std::string_view message) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& line) { return line.second == message; }));
    }
    int Count(engine::LogLevel level, std::string_view message) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == level && line.second == message;
        }));
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    engine::LogSink previous_;
};

}  // namespace quell::testing
