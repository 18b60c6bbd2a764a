#pragma once

#include <cstdint>
#include <string>

namespace quell::LoomFramework {

// A calendar date of the framework's older time tools, compared field by field.
class Date {
public:
    Date() = default;
    Date(int year, int month, int day) : Year(year), Month(month), Day(day) {}

    int Year = 0;
    int Month = 0;
    int Day = 0;

    bool Equals(const Date& other) const { return *this == other; }
    std::int32_t GetHashCode() const;
    // "2024-3-5": no leading zeros.
    std::string ToString() const;

    bool operator==(const Date&) const = default;
    // By year, then month, then day.
    bool operator>(const Date& other) const;
    bool operator<(const Date& other) const { return !(*this > other) && !(*this == other); }
};

}  // namespace quell::LoomFramework
