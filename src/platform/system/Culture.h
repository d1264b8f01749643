#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rz {
class DateTime;
}

/// The device's conventions for numbers, dates and letters. They are independent of the game's language. Main
/// thread only.
namespace rz::Culture {

/// How a number is written.
struct NumberStyle {
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouping = false;
    int MinIntegerDigits = 1;
};

/// The culture's name, such as "de_DE"; at first the device's.
std::string Name();
void SetName(std::string_view name);

/// Formats a number given as plain decimal text ("-1234.5", "1e-07", "nan", "inf"), which keeps 64-bit integers and
/// the short form of a float exact. Halves round away from zero, and zero has no sign.
std::string FormatNumber(std::string_view decimal, NumberStyle style);

/// In local time.
std::string ShortDate(const DateTime& time);
std::string ShortTime(const DateTime& time);
/// The short date and the time with its seconds.
std::string DateAndTime(const DateTime& time);

std::string ToUpper(std::string_view text);
/// The same in every culture.
std::string ToLowerInvariant(std::string_view text);
/// Dictionary order: negative when `a` comes first, 0 when neither does.
int Compare(std::string_view a, std::string_view b);

/// What a language calls itself ("Deutsch" for "de"); empty for an unknown code.
std::string NativeLanguageName(std::string_view languageCode);

/// The device's language as a lower-case code ("de"). Chinese is told by its script: "zh-hans" or "zh-hant".
std::string DeviceLanguage();

}  // namespace rz::Culture
