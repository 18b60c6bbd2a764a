#pragma once

#include <chrono>
#include <string>

#include "core/tools/OrvelToolsNumbers.h"

namespace quell {

// A scope timer: made at the start of a block, it writes its label with the milliseconds taken
// ("load:12.5ms") to the engine's error log at the end of the scope, or at each Dispose.
class OrvelToolsNumbers::SwTimer {
public:
    SwTimer();
    explicit SwTimer(std::string a);
    ~SwTimer();

    SwTimer(const SwTimer&) = delete;
    SwTimer& operator=(const SwTimer&) = delete;

    // Appends the elapsed time to the label and logs it; a second call logs a longer line.
    void Dispose();

    const std::string& str() const { return str_; }

private:
    std::chrono::steady_clock::time_point started_;
    std::string str_;
    bool disposed_ = false;
};

}  // namespace quell
