/*
 * Keeps a moment as a count of ticks in UTC since the start of the year 1, and converts it to and
 * from Unix seconds, local clock readings, a saved 64-bit number and text. The count stays between
 * 0 and LAST_TICK: AddSeconds clamps to that range and FromBinary refuses what lies beyond it.
 * Time zones are left to the C library, through mktime and localtime_r. ClockReading does its own
 * calendar arithmetic, for saved values that carry no zone.
 */
#include "platform/system/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/base/Error.h"

namespace rz {
namespace {

// 719,162 days of 864,000,000,000 ticks lie between 0001-01-01 and 1970-01-01.
constexpr std::int64_t UNIX_EPOCH = 621'355'968'000'000'000;
// The last tick of 9999-12-31. It is below 2^62, so the two top bits are free for the marks.
constexpr std::int64_t LAST_TICK = 3'155'378'975'999'999'999;
constexpr std::uint64_t LOCAL_MARK = 1ull << 63;
constexpr std::uint64_t UTC_MARK = 1ull << 62;
constexpr std::uint64_t TICKS_MASK = (1ull << 62) - 1;
constexpr std::int64_t TICKS_PER_DAY = 86'400 * DateTime::TICKS_PER_SECOND;

/// The reading of a calendar clock that shows `ticks` since its start.
LocalTime ClockReading(std::int64_t ticks) {
    // Days since 0000-03-01, so that the leap day ends a year; then eras of 400 years, which repeat exactly.
    const std::int64_t days = ticks / TICKS_PER_DAY + 306;
    // 400 years have 400 * 365 + 97 leap days = 146,097 days. For 1970-01-01, days is 719,468,
    // which gives era 4 and day 135,080 of it.
    const std::int64_t era = days / 146'097;
    const std::int64_t dayOfEra = days % 146'097;
    // Takes out the leap days before dividing by 365: (135,080 - 92 + 3 - 0) / 365 = 369.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // From March on, each run of five months has 153 days. Day 306 gives month 10, which is
    // January.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t second = ticks % TICKS_PER_DAY / DateTime::TICKS_PER_SECOND;
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February end a year that began in March, so they belong to the next calendar
    // year: 4 * 400 + 369 + 1 = 1970.
    return {.Year = static_cast<int>(era * 400 + yearOfEra + (month <= 2 ? 1 : 0)),
            .Month = month,
            .Day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1),
            .Hour = static_cast<int>(second / 3600),
            .Minute = static_cast<int>(second / 60 % 60),
            .Second = static_cast<int>(second % 60)};
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UNIX_EPOCH).AddSeconds(seconds);
}

// The -1 lets the C library decide whether summer time applies. mktime also carries fields that
// are out of range, so January 32 becomes February 1.
DateTime DateTime::FromLocal(LocalTime time) {
    std::tm parts{.tm_sec = time.Second,
                  .tm_min = time.Minute,
                  .tm_hour = time.Hour,
                  .tm_mday = time.Day,
                  .tm_mon = time.Month - 1,
                  .tm_year = time.Year - 1900,
                  .tm_isdst = -1};
    return FromUnixSeconds(static_cast<double>(std::mktime(&parts)));
}

std::int64_t DateTime::ToBinary() const {
    // The top bit makes the number negative, which is what FromBinary tests for.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Ticks) | LOCAL_MARK);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TICKS_MASK);
    // East of Greenwich the first local hours of the calendar lie before its start and wrap around.
    if (binary < 0 && ticks > static_cast<std::int64_t>(TICKS_MASK) - TICKS_PER_DAY) return {};
    if (ticks > LAST_TICK) throw Error("{} is not a date", binary);
    // Either mark means that the ticks are UTC already. Without one they pass through LocalTime,
    // which holds whole seconds, so the fraction is added back afterwards.
    if (binary < 0 || (static_cast<std::uint64_t>(binary) & UTC_MARK) != 0) return DateTime(ticks);
    // Without a zone, the ticks are what the clock showed: here, that is local time.
    return FromLocal(ClockReading(ticks)).AddSeconds(static_cast<double>(ticks % TICKS_PER_SECOND) / TICKS_PER_SECOND);
}

double DateTime::UnixSeconds() const {
    return SecondsSince(DateTime(UNIX_EPOCH));
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Limiting the step first keeps the sum below within 64 bits, even for an infinite argument.
    const double step = std::clamp<double>(seconds * TICKS_PER_SECOND, -LAST_TICK, LAST_TICK);
    return DateTime(std::clamp<std::int64_t>(Ticks + std::llround(step), 0, LAST_TICK));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(Ticks - earlier.Ticks) / TICKS_PER_SECOND;
}

LocalTime DateTime::Local() const {
    // Dividing before subtracting rounds down before 1970 too: half a second earlier gives -1,
    // where dividing the difference would give 0.
    const std::time_t seconds = Ticks / TICKS_PER_SECOND - UNIX_EPOCH / TICKS_PER_SECOND;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

bool DateTime::IsSameLocalDay(DateTime other) const {
    const LocalTime a = Local();
    const LocalTime b = other.Local();
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

std::string DateTime::Format(std::string_view pattern) const {
    const LocalTime time = Local();
    // The first match wins, so "yyyy" must stand before "yy".
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", time.Year}, {"yy", time.Year % 100}, {"MM", time.Month}, {"dd", time.Day},
        {"HH", time.Hour},   {"mm", time.Minute},     {"ss", time.Second}};
    std::string text;
    while (!pattern.empty()) {
        // Whatever starts no field is copied one character at a time: "yyyy-MM" gives "2024-03" in
        // March 2024.
        const auto* field = std::ranges::find_if(fields, [&](auto& entry) { return pattern.starts_with(entry.first); });
        const size_t width = field == std::end(fields) ? 1 : field->first.size();
        text +=
            field == std::end(fields) ? std::string(1, pattern.front()) : fmt::format("{:0{}}", field->second, width);
        pattern.remove_prefix(width);
    }
    return text;
}

}  // namespace rz
