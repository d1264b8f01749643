/*
 * Fills placeholders in a text with numbers, dates and texts. TryFormatText scans the format and
 * hands each placeholder to FormatItem, which picks the argument and lets the FormatOne overload
 * for its content apply the pattern. A failure travels back as an empty optional until
 * FormatTextWith or FormatValue turns it into an exception. ResolvePlurals works on the raw format
 * and leaves an ordinary placeholder behind for a later formatting pass.
 */
#include "foundation/text/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/text/TextOperations.h"
#include "platform/base/Error.h"
#include "platform/base/Utf8.h"
#include "platform/system/Culture.h"

namespace rz {
namespace {

using Culture::NumberStyle;
constexpr auto NOT_FOUND = std::string_view::npos;

// Caps the digits a pattern may ask for, and stands in the general style for as many decimals as
// the number has.
constexpr int MAX_DIGITS = 99;
constexpr int MAX_WIDTH = 1000;
constexpr int DEFAULT_DECIMALS = 2;

/// "0.##" and its kin.
std::optional<NumberStyle> PictureStyle(std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = point == NOT_FOUND ? std::string_view() : pattern.substr(point + 1);
    // A second point ends up among the decimals and is refused here, so "0.0.0" gives none.
    if (whole.find_first_not_of("0#,") != NOT_FOUND || decimals.find_first_not_of("0#") != NOT_FOUND) return {};
    if (pattern.size() > MAX_DIGITS) return {};
    // "#,0.0#" gives one to two decimals, grouping and at least one integer digit. Number signs
    // before the point add nothing to the style.
    return NumberStyle{.MinDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                       .MaxDecimals = static_cast<int>(decimals.size()),
                       .Grouping = whole.find(',') != NOT_FOUND,
                       .MinIntegerDigits = static_cast<int>(std::ranges::count(whole, '0'))};
}

std::optional<NumberStyle> StyleOf(std::string_view pattern, bool isInteger) {
    if (pattern.empty() || pattern == "G" || pattern == "g") return NumberStyle{.MaxDecimals = MAX_DIGITS};
    // The cast matters because isalpha is undefined for a negative char, which a byte of UTF-8
    // text can be.
    const auto letter = static_cast<unsigned char>(pattern[0]);
    if (!std::isalpha(letter)) return PictureStyle(pattern);

    const std::optional<int> digits = pattern.size() == 1 ? std::nullopt : ParseInt(pattern.substr(1));
    // A letter alone is fine and takes its default, but what follows a letter has to be a number
    // from 0 to 99: "N1" passes, "Nx" and "N-1" do not.
    if (pattern.size() > 1 && (!digits || *digits < 0 || *digits > MAX_DIGITS)) return {};
    const int decimals = digits.value_or(DEFAULT_DECIMALS);
    switch (std::toupper(letter)) {
        case 'N': return NumberStyle{.MinDecimals = decimals, .MaxDecimals = decimals, .Grouping = true};
        case 'F': return NumberStyle{.MinDecimals = decimals, .MaxDecimals = decimals};
        case 'D':
            if (!isInteger) return {};
            // Reads `digits` rather than `decimals`, since a plain "D" means one digit and not
            // two. "D0" is raised to 1 as well.
            return NumberStyle{.MinIntegerDigits = std::max(1, digits.value_or(1))};
        default: return {};
    }
}

/// A number goes in with the digits that its type really holds: 7 for a float, so that 0.1 + 0.2 shows as 0.3.
std::string DecimalText(std::int64_t number) {
    return std::to_string(number);
}
std::string DecimalText(float number) {
    return fmt::format("{:.7g}", number);
}
std::string DecimalText(double number) {
    return fmt::format("{:.15g}", number);
}

// The constraint leaves dates and texts to the overloads below. Without it this template would be
// the exact match for a std::string, which now converts to the text overload instead.
template <class Number>
requires std::is_arithmetic_v<Number> std::optional<std::string> FormatOne(Number number, std::string_view pattern) {
    // A whole number without a pattern skips the culture. A fraction without one does not, as its
    // decimal sign depends on it.
    if (std::integral<Number> && pattern.empty()) return DecimalText(number);
    const std::optional<NumberStyle> style = StyleOf(pattern, std::integral<Number>);
    if (!style) return {};
    return Culture::FormatNumber(DecimalText(number), *style);
}

// Unlike the number letters, these are matched by case: "d" is a date and "D" gives none.
std::optional<std::string> FormatOne(const DateTime& time, std::string_view pattern) {
    if (pattern.empty() || pattern == "G") return Culture::DateAndTime(time);
    if (pattern == "g") return Culture::ShortDate(time) + " " + Culture::ShortTime(time);
    if (pattern == "d") return Culture::ShortDate(time);
    if (pattern == "t") return Culture::ShortTime(time);
    return {};
}

/// A text has one form, whatever the pattern asks for.
std::optional<std::string> FormatOne(std::string_view text, std::string_view) {
    return std::string(text);
}

void Pad(std::string& text, int width) {
    int missing = std::abs(width);
    // Counts characters rather than bytes, so an accented letter of two bytes takes one place. A
    // text wider than the width stays whole.
    for (std::size_t position = 0; position < text.size(); Utf8::Decode(text, position)) --missing;
    if (missing > 0) text.insert(width < 0 ? text.size() : 0, missing, ' ');
}

/// The text of one placeholder, given without its braces.
std::optional<std::string> FormatItem(std::string_view item, FormatArguments args) {
    // The leading digit rules out names and negative indexes, so the check below needs only an
    // upper bound. An inner brace shows that the closing one belongs to a later placeholder, as in
    // "{0 {1}".
    if (item.empty() || !std::isdigit(static_cast<unsigned char>(item[0])) || item.find('{') != NOT_FOUND) return {};
    // The colon is sought first, so that a comma in the pattern is not taken for a width: "0:#,0"
    // has none, while "1,5:N1" splits into index 1, width 5 and pattern "N1".
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == NOT_FOUND ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index >= std::ssize(args) || !width || *width > MAX_WIDTH || *width < -MAX_WIDTH) return {};

    std::optional<std::string> text = args[*index].TryFormat(colon == NOT_FOUND ? "" : item.substr(colon + 1));
    if (text && *width != 0) Pad(*text, *width);
    return text;
}

}  // namespace

std::optional<int> FormatArgument::AsCount() const {
    const auto* number = std::get_if<std::int64_t>(&value);
    // A flag is held as text and a fraction as a float or double, so neither gives a count.
    if (!number || !std::in_range<int>(*number)) return {};
    return static_cast<int>(*number);
}

std::optional<std::string> FormatArgument::TryFormat(std::string_view pattern) const {
    return std::visit([&](const auto& content) { return FormatOne(content, pattern); }, value);
}

std::optional<std::string> TryFormatText(std::string_view format, FormatArguments args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            result += format[++i];
        } else {
            const std::size_t end = format.find('}', i);
            // A single closing brace has no opening one, since a placeholder's own is skipped
            // below.
            if (character == '}' || end == NOT_FOUND) return {};
            const std::optional<std::string> item = FormatItem(format.substr(i + 1, end - i - 1), args);
            if (!item) return {};
            // Inserted text is not scanned again, so braces inside an argument stay as they are.
            result += *item;
            i = end;
        }
    }
    return result;
}

std::string FormatTextWith(std::string_view format, FormatArguments args) {
    if (std::optional<std::string> text = TryFormatText(format, args)) return *std::move(text);
    throw Error("The format \"{}\" does not suit its {} arguments", format, args.size());
}

std::string FormatValue(const FormatArgument& value, std::string_view pattern) {
    if (std::optional<std::string> text = value.TryFormat(pattern)) return *std::move(text);
    throw Error("The pattern \"{}\" does not suit its value", pattern);
}

// For index 0, "{0:p:day|{} days}" becomes "day" when the count is 1 and "{0} days" when it is 3.
// The loop resolves every such group of this index and leaves those of other indexes alone.
std::string ResolvePlurals(std::string_view format, int index, int count) {
    constexpr std::string_view DIVIDER = "|{}";
    const std::string opening = fmt::format("{{{}:p:", index);
    std::string result;
    for (std::size_t start; (start = format.find(opening)) != NOT_FOUND;) {
        const std::size_t singular = start + opening.size();
        const std::size_t divider = format.find(DIVIDER, singular);
        // An incomplete group ends the search, and the rest of the format is appended unchanged.
        if (divider == NOT_FOUND) break;
        const std::size_t plural = divider + DIVIDER.size();
        const std::size_t end = format.find('}', plural);
        if (end == NOT_FOUND) break;

        result += format.substr(0, start);
        if (count == 1) {
            result += format.substr(singular, divider - singular);
        } else {
            result += fmt::format("{{{}}}{}", index, format.substr(plural, end - plural));
        }
        // Cutting off the finished part lets the next search start at zero and keeps resolved text
        // from being searched again.
        format.remove_prefix(end + 1);
    }
    return result += format;
}

}  // namespace rz
