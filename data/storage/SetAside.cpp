/*
 * Renames a file within its own folder, adding a reason and a UTC time to its name, and reports
 * failures through the log and an empty result instead of throwing filesystem errors.
 */
#include "data/storage/SetAside.h"

#include <chrono>
#include <system_error>

#include <fmt/core.h>

#include "engine/app/Clocks.h"
#include "engine/object/Log.h"

namespace quell {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
    const std::int64_t seconds = engine::IWallClock::Current().UnixSeconds();
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so -1 second gives day 0 and rest -1; this turns it into day
    // -1 and rest 86399, or 235959.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int year = 0, month = 0, day = 0;
    engine::CivilFromDays(days, year, month, day);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", year, month, day, rest / 3600, rest / 60 % 60,
                       rest % 60);
}

}  // namespace

std::optional<fs::path> SetFileAside(const fs::path& file, std::string_view why) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    const std::string base = file.string() + "." + std::string(why) + "-" + UtcStamp();
    fs::path target = base;
    // A rename can replace an existing file, so a free name is found first. A failed check counts
    // as free and ends the loop.
    for (int n = 2; fs::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, error);
    if (error) {
        engine::Log::Error("{} could not be set aside as {}: {}", file.string(), target.string(),
                           error.message());
        return std::nullopt;
    }
    return target;
}

}  // namespace quell
