#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Rational.h"

// Numbers as the interface shows them, in the device's culture. Durations round up to whole seconds.
namespace rz::Helper {

/// At most one decimal; "0" for no rate and "<0.1" for a tiny one.
std::string FloatToRateString(float rate);
/// At most two decimals.
std::string FloatToPreciseRateString(float rate);

/// Truncated: 0.999 is "99%".
std::string Percentage(float value);
std::string Percentage(Rational value);

/// "01:06", "25:01:01"
std::string SecondsToTimeString(float fseconds);
/// "1m 1s", "1d 1h"
std::string SecondsToShortHumanTimeString(float fseconds);
/// "1 hour, 5 minutes" in the current language; empty for no time.
std::string SecondsToHumanTimeString(float fseconds);

/// "1,234,567"
std::string IntToTextWithSeparators(std::int64_t amount);
/// "999", "1.2k", "12M"
std::string IntToTextWithUnits(std::int64_t amount);
/// "1023 B", "1.5 KB"
std::string ByteSizeToTextWithUnits(std::int64_t size);

/// For 1 to 3999; empty otherwise.
std::string IntToRomanNumeral(int number);
/// Throws for a foreign letter among others; one alone gives 0.
int RomanNumeralToInt(std::string_view numeral);

/// "1 ship", "3 ships", or `empty` for none if that is given.
std::string Pluralize(int count, std::string_view singular, std::string_view plural, std::string_view empty = {});
std::string CapitalizeFirstLetter(std::string_view text);

/// Resolves the escapes of authored texts: `\n` and `<br>` for a line break, and `\u` with four lower-case
/// hexadecimal digits for a character. NUL and half a surrogate pair become the replacement character.
std::string ParseUnicodeChars(std::string_view text);

int StrToInt(std::string_view text, int defaultValue = 0);
/// Reads "," as the decimal point too, in every culture.
float StrToFloat(std::string_view text, float defaultValue = 0);

}  // namespace rz::Helper
