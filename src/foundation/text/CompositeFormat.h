#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/Rational.h"
#include "platform/base/Enum.h"
#include "platform/system/DateTime.h"

// The placeholder syntax of the translation tables: "{0}", "{1,5}" (padded to a width, to the left when negative),
// "{0:N1}" (with a pattern), and "{{" and "}}" for braces. Numbers and dates follow the device's culture.
//
// Number patterns: "N2" (grouped, with that many decimals), "F1" (the same without grouping), "D4" (an integer with
// at least that many digits), or zeros and number signs such as "0.##" and "#,0". Date patterns: "G" (date and
// time), "g" (without the seconds), "d" (date), "t" (time).
namespace rz {

/// A value for a placeholder. Texts are only viewed, so an argument lives no longer than the call it is made for.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(Rational fraction) : value(fraction.ToString()) {}
    FormatArgument(DateTime time) : value(time) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    template <NamedEnum E>
    FormatArgument(E enumerator) : value(EnumName(enumerator)) {}

    /// The value if it is a whole number of 32 bits, which is what a plural form can count.
    std::optional<int> AsCount() const;
    /// None when the pattern does not suit the value.
    std::optional<std::string> TryFormat(std::string_view pattern) const;

private:
    std::variant<std::int64_t, float, double, std::string_view, std::string, DateTime> value;
};

using FormatArguments = std::span<const FormatArgument>;

template <class... Values>
std::array<FormatArgument, sizeof...(Values)> MakeFormatArguments(const Values&... values) {
    return {FormatArgument(values)...};
}

/// None for an unmatched brace, a bad placeholder or an index beyond the arguments.
std::optional<std::string> TryFormatText(std::string_view format, FormatArguments args);

/// As `TryFormatText`, for formats written in the code: a failure throws.
std::string FormatTextWith(std::string_view format, FormatArguments args);

/// `FormatText("{0:0.#}k", thousands)`
template <class... Values>
std::string FormatText(std::string_view format, const Values&... values) {
    return FormatTextWith(format, MakeFormatArguments(values...));
}

/// `FormatValue(2.5f, "N2")`; throws when the pattern does not suit the value.
std::string FormatValue(const FormatArgument& value, std::string_view pattern = {});

/// Resolves "{index:p:singular|{}plural}" for a count: 1 gives the singular, any other count "{index}" and the plural.
std::string ResolvePlurals(std::string_view format, int index, int count);

}  // namespace rz
