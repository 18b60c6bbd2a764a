/*
 * Hashes, prints and orders calendar dates by their three fields, without checking that they form
 * a real date.
 */
#include "core/time/loom/Date.h"

#include <fmt/core.h>

namespace quell::LoomFramework {

std::int32_t Date::GetHashCode() const {
    // Wrapping 32-bit arithmetic, done unsigned so that overflow is defined.
    std::uint32_t hash = static_cast<std::uint32_t>(Year) * 397u;
    hash = (hash ^ static_cast<std::uint32_t>(Month)) * 397u;
    hash ^= static_cast<std::uint32_t>(Day);
    return static_cast<std::int32_t>(hash);
}

std::string Date::ToString() const {
    return fmt::format("{}-{}-{}", Year, Month, Day);
}

bool Date::operator>(const Date& other) const {
    // The first differing field decides: 2025-1-1 is greater than 2024-12-31, and equal dates give
    // false.
    if (Year != other.Year) return Year > other.Year;
    if (Month != other.Month) return Month > other.Month;
    return Day > other.Day;
}

}  // namespace quell::LoomFramework
