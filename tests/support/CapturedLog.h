#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Log.h"

namespace quell::testing {

// Collects the engine log lines written while it lives, then puts the previous sink back.
// `least` drops the lines below that level, for tests that count only what went wrong.
class CapturedLog {
public:
    explicit CapturedLog(engine::LogLevel least = engine::LogLevel::Debug);
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Lines equal to message.
    int Count(std::string_view message) const;
    int Count(engine::LogLevel level, std::string_view message) const;
    // Lines at exactly this level.
    int CountAt(engine::LogLevel level) const;
    // Lines that contain text anywhere.
    int CountContaining(std::string_view text) const;
    bool Contains(std::string_view text) const { return CountContaining(text) > 0; }
    // Every line as "Level: message", one a line, for failure messages.
    std::string Text() const;

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    engine::LogLevel least_;
    std::mutex mutex_;  // engine workers may log while the test thread does
    engine::LogSink previous_;
};

}  // namespace quell::testing
