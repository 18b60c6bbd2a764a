#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Real (monotonic) time in seconds for the frame loop. Tests use ManualFrameClock.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual double NowSeconds() = 0;
};

class SystemFrameClock final : public IFrameClock {
public:
    double NowSeconds() override;
};

class ManualFrameClock final : public IFrameClock {
public:
    double NowSeconds() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

// A calendar date and time of day, in some zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    bool operator==(const LocalDateTime&) const = default;
};

// The calendar clock: Unix time and the zone's offset. Injectable so tests can set the calendar
// day and the time zone.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::int64_t UnixMillis() const = 0;
    // Seconds east of UTC in force at that instant (daylight saving included).
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;

    std::int64_t UnixSeconds() const { return UnixMillis() / 1000; }
    LocalDateTime Now() const { return ToLocal(UnixMillis()); }
    LocalDateTime ToLocal(std::int64_t unixMillis) const;
    // The instant of a local date-time (the offset in force around then).
    std::int64_t FromLocal(const LocalDateTime& local) const;

    static IWallClock& Current();
    // Installs `clock` as the current one (null: the system clock); returns the previous.
    static std::shared_ptr<IWallClock> SetCurrent(std::shared_ptr<IWallClock> clock);
};

// Honours TZ through the C library.
class SystemWallClock final : public IWallClock {
public:
    std::int64_t UnixMillis() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A pinned clock with a fixed zone offset, moved only by hand.
class FixedWallClock final : public IWallClock {
public:
    explicit FixedWallClock(std::int64_t unixMillis = 0, int utcOffsetSeconds = 0)
        : millis_(unixMillis), offset_(utcOffsetSeconds) {}
    std::int64_t UnixMillis() const override { return millis_; }
    int UtcOffsetSeconds(std::int64_t) const override { return offset_; }
    void Set(std::int64_t unixMillis) { millis_ = unixMillis; }
    void SetOffset(int seconds) { offset_ = seconds; }
    void Advance(std::int64_t millis) { millis_ += millis; }

private:
    std::int64_t millis_;
    int offset_;
};

// Civil-calendar conversions (proleptic Gregorian, UTC).
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace engine
