/*
 * Turns letters into numbers and back for display and input: Roman numerals, escapes in authored
 * texts, a capital first letter and leniently read numbers. Both Roman conversions work from one
 * table, whose order matters to the writer but not to the reader. Unescaping resolves line breaks
 * first and then walks the result, joining surrogate pairs.
 */
#include <charconv>

#include "foundation/text/DisplayText.h"
#include "foundation/text/TextOperations.h"
#include "platform/base/Error.h"
#include "platform/base/Utf8.h"
#include "platform/system/Culture.h"

namespace rz::Helper {
namespace {

constexpr int LARGEST_ROMAN_NUMBER = 3999;
// Values must fall from entry to entry, with pairs such as CM between the single letters, because
// the writer takes the largest value that still fits.
constexpr std::pair<std::string_view, int> ROMAN_NUMERALS[] = {
    {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
    {"XL", 40},  {"X", 10},   {"IX", 9},  {"V", 5},    {"IV", 4},  {"I", 1}};

/// 0 for a foreign letter.
int RomanLetterValue(std::string_view letter) {
    // Only a whole entry matches, and the empty text matches none, so it gives 0 as well.
    for (const auto& [letters, value] : ROMAN_NUMERALS) {
        if (letters == letter) return value;
    }
    return 0;
}

constexpr std::size_t ESCAPE_LENGTH = 6;

/// The 16-bit unit that an escape at the start of the text stands for.
std::optional<char32_t> EscapedUnit(std::string_view text) {
    if (text.size() < ESCAPE_LENGTH || !text.starts_with("\\u")) return {};
    const std::string_view digits = text.substr(2, 4);
    // Checked beforehand because from_chars stops quietly at the first foreign character and would
    // accept "12zz" as 0x12. Four digits always fit the 16 bits.
    if (digits.find_first_not_of("0123456789abcdef") != digits.npos) return {};
    std::uint16_t unit = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    return unit;
}

bool IsHighSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
bool IsLowSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}
char32_t JoinSurrogates(char32_t high, char32_t low) {
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((high & 0x3FF) << 10 | (low & 0x3FF));
}

}  // namespace

std::string IntToRomanNumeral(int number) {
    std::string numeral;
    if (number > LARGEST_ROMAN_NUMBER) return numeral;
    // 1994 takes M, CM, XC and IV, leaving 994, 94, 4 and 0. Zero and negative numbers fit no
    // entry and give the empty text.
    for (const auto& [letters, value] : ROMAN_NUMERALS) {
        for (; number >= value; number -= value) numeral += letters;
    }
    return numeral;
}

int RomanNumeralToInt(std::string_view numeral) {
    int total = 0;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const int value = RomanLetterValue(numeral.substr(i, 1));
        if (value == 0 && numeral.size() > 1) throw Error("\"{}\" is no Roman numeral", numeral);
        // A letter before a larger one is subtracted: XIV is 10 - 1 + 5 = 14. Behind the last
        // letter substr gives an empty view, worth 0, so that letter is added.
        total += RomanLetterValue(numeral.substr(i + 1, 1)) > value ? -value : value;
    }
    return total;
}

std::string CapitalizeFirstLetter(std::string_view text) {
    if (text.empty()) return {};
    std::size_t end = 0;
    // Moves `end` past the first character, which may take several bytes.
    Utf8::Decode(text, end);
    return Culture::ToUpper(text.substr(0, end)).append(text.substr(end));
}

std::string ParseUnicodeChars(std::string_view text) {
    if (text.find_first_of("\\<") == text.npos) return std::string(text);
    const std::string withLineBreaks = Replace(Replace(text, "\\n", "\n"), "<br>", "\n");
    std::string result;
    // The view now points into `withLineBreaks`, which must outlive the loop.
    for (text = withLineBreaks; !text.empty();) {
        std::optional<char32_t> character = EscapedUnit(text);
        if (!character) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(ESCAPE_LENGTH);
        // The 0 for a missing escape is no low surrogate, so a high half without its partner stays
        // single and only its own escape is consumed.
        if (const char32_t next = EscapedUnit(text).value_or(0); IsHighSurrogate(*character) && IsLowSurrogate(next)) {
            character = JoinSurrogates(*character, next);
            text.remove_prefix(ESCAPE_LENGTH);
        }
        Utf8::Append(result, *character == 0 ? Utf8::REPLACEMENT : *character);
    }
    return result;
}

int StrToInt(std::string_view text, int defaultValue) {
    return ParseInt(text).value_or(defaultValue);
}

float StrToFloat(std::string_view text, float defaultValue) {
    const std::string plain = Replace(Remove(text, {"¤"}), ",", ".");
    std::string_view digits = Trim(plain);

    // A sign stands before or after the digits, or brackets stand around them.
    float sign = 1;
    if (digits.starts_with('(') && digits.ends_with(')')) {
        sign = -1;
        digits = digits.substr(1, digits.size() - 2);
    } else if (digits.starts_with('+') || digits.starts_with('-')) {
        sign = digits.front() == '-' ? -1 : 1;
        digits.remove_prefix(1);
    } else if (digits.ends_with('+') || digits.ends_with('-')) {
        sign = digits.back() == '-' ? -1 : 1;
        digits.remove_suffix(1);
    }
    // One sign is already gone, so a second minus, as in "--5" or "(-5)", gives the default
    // instead of a negative magnitude.
    const std::optional<float> magnitude = digits.starts_with('-') ? std::nullopt : ParseNumber<float>(digits);
    return magnitude ? sign * *magnitude : defaultValue;
}

}  // namespace rz::Helper
