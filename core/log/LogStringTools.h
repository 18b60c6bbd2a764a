#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quell {

// Composite formatting ("{0}", "{1}") of log lines through the shared text builder. Main thread only.
class LogStringTools {
public:
    static constexpr std::string_view CHANNEL_FORMAT = "【{0}】{1}";

    // A format text that is not a valid composite format throws: the callers pass constant texts.
    static std::string Format(std::string_view format, std::span<const std::string_view> args);
    static std::string Format(std::string_view format, std::string_view args0);
    static std::string Format(std::string_view format, std::string_view args0, std::string_view args1);
};

}  // namespace quell
