#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/time/DateTime.h"
#include "core/time/loom/Date.h"

namespace quell::LoomFramework {

// The framework's older time helpers, over the current wall clock.
class TimeTool {
public:
    // Unix seconds of now, rounded to the nearest second (ties to even).
    static std::int64_t GetTimeStamp();
    static DateTime StampToDateTime(std::int64_t timeStamp);
    // Whether the stamp falls on today's local calendar date.
    static bool IsSameDay(std::int64_t timeStamp);

    static int GetYear();
    static int GetMonth();
    static int GetDay();
    static Date GetDate();
    static int GetDays(int year, int month);
    // 0 for Sunday to 6 for Saturday.
    static int GetWeekDay(int year, int month, int day = 1);

    // Reads "yyyyMMdd"; characters beyond the eighth are ignored. A text shorter than 8 characters,
    // or whose first eight are not all digits, is reported with "Date ParseString String Error!".
    static std::optional<Date> ParseString(std::string_view dateStr);
};

}  // namespace quell::LoomFramework
