/*
 * Measures the time from construction to Dispose on the steady clock and logs it after the given
 * text, with the destructor calling Dispose if nobody has.
 */
#include "core/tools/SwTimer.h"

#include <fmt/core.h>

#include "engine/object/Log.h"

namespace quell {

OrvelToolsNumbers::SwTimer::SwTimer() : SwTimer(std::string()) {}

OrvelToolsNumbers::SwTimer::SwTimer(std::string a)
    : started_(std::chrono::steady_clock::now()), str_(std::move(a)) {}

OrvelToolsNumbers::SwTimer::~SwTimer() {
    if (!disposed_) Dispose();
}

void OrvelToolsNumbers::SwTimer::Dispose() {
    // Set first so the destructor does not log again.
    disposed_ = true;
    const auto elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_);
    // Appends to the stored text, so a label "load" becomes "load12.5ms"; call Dispose once per
    // timer.
    str_ += fmt::format("{}ms", static_cast<float>(elapsed.count()));
    engine::Log::Write(engine::LogLevel::Error, str_);
}

}  // namespace quell
