#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

/// A reading of the wall clock in the machine's time zone.
struct LocalTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A moment from the year 1 to 9999, in steps of 100 ns. Differences do not depend on the time zone.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    /// The earliest moment.
    DateTime() = default;

    /// The calendar clock, or the simulated one.
    static DateTime Now();
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromLocal(LocalTime time);

    /// The saved form: the ticks in UTC, with the top bit set to mark a moment that is shown in local time.
    [[nodiscard]] std::int64_t ToBinary() const;
    /// Also reads the forms without the top bit, which others write: the ticks of a UTC moment when the next bit is
    /// set, else a reading of the local clock. Throws for a value outside the calendar.
    static DateTime FromBinary(std::int64_t binary);

    [[nodiscard]] double UnixSeconds() const;
    /// Stops at the ends of the calendar.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] double SecondsSince(DateTime earlier) const;

    [[nodiscard]] LocalTime Local() const;
    [[nodiscard]] bool IsSameLocalDay(DateTime other) const;
    /// Local time with yyyy, yy, MM, dd, HH, mm and ss filled in, the same in every language.
    [[nodiscard]] std::string Format(std::string_view pattern) const;

    friend auto operator<=>(DateTime, DateTime) = default;

private:
    explicit DateTime(std::int64_t ticks) : Ticks(ticks) {}

    std::int64_t Ticks = 0;
};

}  // namespace rz
