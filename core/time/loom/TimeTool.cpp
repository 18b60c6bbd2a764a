/*
 * Answers questions about the current date and reads dates from text, mostly by forwarding to
 * DateTime, TimeUtils and the engine's calendar arithmetic. The rounding of the current stamp, the
 * weekday formula and the digit parsing are worked out here.
 */
#include "core/time/loom/TimeTool.h"

#include <algorithm>

#include "core/log/LogManager.h"
#include "core/time/TimeUtils.h"
#include "engine/app/Clocks.h"

namespace quell::LoomFramework {

namespace {

// Callers pass at most four characters, so the int cannot overflow.
std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::int64_t TimeTool::GetTimeStamp() {
    const std::int64_t millis = engine::IWallClock::Current().UnixMillis();
    std::int64_t seconds = millis / 1000;
    std::int64_t rest = millis % 1000;
    // Division truncates toward zero, so a time before 1970 is moved to the second below: -300 ms
    // becomes second -1 with 700 left, which rounds to 0.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return seconds;
}

DateTime TimeTool::StampToDateTime(std::int64_t timeStamp) {
    return TimeUtils::GetDateTime(timeStamp);
}

bool TimeTool::IsSameDay(std::int64_t timeStamp) {
    return StampToDateTime(timeStamp).Date() == DateTime::Today();
}

int TimeTool::GetYear() {
    return DateTime::Now().Year();
}

int TimeTool::GetMonth() {
    return DateTime::Now().Month();
}

int TimeTool::GetDay() {
    return DateTime::Now().Day();
}

Date TimeTool::GetDate() {
    // One reading of the clock serves all three fields, so they cannot straddle midnight.
    const DateTime now = DateTime::Now();
    return Date(now.Year(), now.Month(), now.Day());
}

int TimeTool::GetDays(int year, int month) {
    return DateTime::DaysInMonth(year, month);
}

int TimeTool::GetWeekDay(int year, int month, int day) {
    const std::int64_t days = engine::DaysFromCivil(year, month, day);
    // The 11 is Thursday's 4 plus 7, which keeps the sum positive for days before 1970: -5 gives
    // 6, a Saturday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::optional<Date> TimeTool::ParseString(std::string_view dateStr) {
    if (dateStr.size() >= 8) {
        auto year = Digits(dateStr.substr(0, 4));
        auto month = Digits(dateStr.substr(4, 2));
        auto day = Digits(dateStr.substr(6, 2));
        if (year && month && day) return Date(*year, *month, *day);
    }
    LogManager::LogError("Date ParseString String Error!");
    return std::nullopt;
}

}  // namespace quell::LoomFramework
