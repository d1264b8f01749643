/*
 * Turns rates, shares, durations, amounts and byte sizes into short display texts. The three
 * duration texts split their seconds through Duration and differ in the units they keep. Numbers
 * that go through FormatText or FormatValue follow the device's culture, while those written with
 * fmt or std::to_string do not.
 */
#include "foundation/text/DisplayText.h"

#include <fmt/format.h>

#include "foundation/collections/ListQueries.h"
#include "foundation/math/TimeUnits.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/translation/Trans.h"
#include "platform/base/Numbers.h"

namespace rz::Helper {
namespace {

/// Whole seconds, rounded up and split into units.
struct Duration {
    // 90061.2 becomes 90062, which is 1 day, 1 hour, 1 minute and 2 seconds, with 25 total hours.
    // The units hold the magnitude, so only Signed tells a negative duration.
    explicit Duration(float fseconds) : Signed(CeilToInt(fseconds)) {
        const std::int64_t total = std::abs(std::int64_t{Signed});
        Seconds = static_cast<int>(total % SECONDS_PER_MINUTE);
        Minutes = static_cast<int>(total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
        TotalHours = static_cast<int>(total / SECONDS_PER_HOUR);
        Hours = TotalHours % 24;
        Days = TotalHours / 24;
    }

    int Signed;
    int Seconds, Minutes, Hours, Days, TotalHours;
};

std::string SignOf(std::int64_t number) {
    return number < 0 ? "-" : "";
}

// Negating after the cast also covers the lowest 64-bit number, whose magnitude has no signed
// form.
std::uint64_t Magnitude(std::int64_t number) {
    return number < 0 ? -static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
}

}  // namespace

std::string FloatToRateString(float rate) {
    constexpr float SMALLEST_SHOWN = 0.1f;
    if (rate <= 0) return "0";
    // Without this case a rate such as 0.04 would round to "0" and look like none at all; it shows
    // as "<0.1".
    return rate < SMALLEST_SHOWN ? FormatText("<{0:0.#}", SMALLEST_SHOWN) : FormatText("{0:0.#}", rate);
}

std::string FloatToPreciseRateString(float rate) {
    return FormatText("{0:0.##}", rate);
}

// Truncation keeps 0.999 at "99%", so that "100%" does not appear early.
std::string Percentage(float value) {
    return fmt::format("{0}%", TruncateToInt(value * 100));
}

std::string Percentage(Rational value) {
    return fmt::format("{0}%", (value * 100).Trunc());
}

// Hours are not split into days: 3661 gives "1:01:01" and 90000 gives "25:00:00". Below an hour
// they are left out, so -5 gives "-00:05".
std::string SecondsToTimeString(float fseconds) {
    const Duration time(fseconds);
    if (time.Signed == 0) return "0s";
    const std::string hours = time.TotalHours > 0 ? fmt::format("{}:", time.TotalHours) : "";
    return fmt::format("{}{}{:02}:{:02}", SignOf(time.Signed), hours, time.Minutes, time.Seconds);
}

std::string SecondsToShortHumanTimeString(float fseconds) {
    const Duration time(fseconds);
    if (time.Signed == 0) return "0s";
    std::vector<std::string> parts;
    if (time.Days > 0) parts.push_back(fmt::format("{0}d", time.Days));
    if (time.Hours > 0) parts.push_back(fmt::format("{0}h", time.Hours));
    // Fine units give way to coarse ones: 3725 seconds show as "1h 2m", and from a day on the
    // minutes go too.
    if (time.Minutes > 0 && time.Days == 0) parts.push_back(fmt::format("{0}m", time.Minutes));
    if (time.Seconds > 0 && time.TotalHours == 0) parts.push_back(fmt::format("{0}s", time.Seconds));
    return SignOf(time.Signed) + Join(parts, " ");
}

std::string SecondsToHumanTimeString(float fseconds) {
    const Duration time(fseconds);
    // Zero and negative durations give an empty text here, unlike the two forms above.
    if (time.Signed <= 0) return {};
    std::vector<std::string> parts;
    const auto add = [&](std::string_view key, int count) {
        if (count > 0) parts.push_back(Trans::TranslatePluralize("Strings", key, count));
    };
    add("Time/Days", time.Days);
    add("Time/Hours", time.Hours);
    add("Time/Minutes", time.Minutes);
    if (time.TotalHours == 0) add("Time/Seconds", time.Seconds);
    return Join(parts, ", ");
}

std::string IntToTextWithSeparators(std::int64_t amount) {
    return FormatValue(amount, "N0");
}

std::string IntToTextWithUnits(std::int64_t amount) {
    constexpr std::string_view UNITS = "kMGTPE";
    constexpr std::uint64_t STEP = 1000;
    const std::uint64_t magnitude = Magnitude(amount);
    if (magnitude < STEP) return std::to_string(amount);

    std::size_t unit = 0;
    std::uint64_t unitSize = STEP;
    // 1234567 stops at a unit size of 1000000 and shows as "1.2M", while 15300 shows as "15k". The
    // largest magnitude, about 9.2 * 10^18, stops at E, so neither the size nor the index runs
    // over.
    for (; magnitude / unitSize >= STEP; ++unit) unitSize *= STEP;
    const float scaled = static_cast<float>(magnitude) / static_cast<float>(unitSize);
    const bool hasOneDigit = magnitude / unitSize < 10;
    return SignOf(amount) + (hasOneDigit ? FormatValue(double{scaled}, "0.#") : std::to_string(RoundToInt(scaled))) +
           UNITS[unit];
}

std::string ByteSizeToTextWithUnits(std::int64_t size) {
    constexpr std::string_view UNITS[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr double STEP = 1024;
    auto scaled = static_cast<double>(Magnitude(size));
    std::size_t unit = 0;
    // 1536 is divided once and shows as "1.5 KB". A 64-bit size reaches EB at most.
    for (; scaled >= STEP; ++unit) scaled /= STEP;
    const std::string number =
        scaled < 10 ? FormatValue(scaled, "0.#") : std::to_string(RoundToInt(static_cast<float>(scaled)));
    return fmt::format("{}{} {}", SignOf(size), number, UNITS[unit]);
}

std::string Pluralize(int count, std::string_view singular, std::string_view plural, std::string_view empty) {
    // Without a text for empty, zero falls through to the plural, as in "0 items".
    if (count == 0 && !empty.empty()) return std::string(empty);
    return fmt::format("{0} {1}", count, count == 1 ? singular : plural);
}

}  // namespace rz::Helper
