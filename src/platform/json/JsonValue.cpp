/*
 * Reads a parsed tree and converts between the kinds of its nodes. Each conversion tries the
 * alternatives of the variant that it can use and ends in ThrowWrongKind when none fits. A text
 * wanted as a number goes through NumberInText, which makes a node of it, so that the same
 * conversions and range checks apply as to a number in the file.
 */
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace rz {
namespace {

/// A text in an error message, where a damaged file may have put one of any length.
std::string_view Shortened(std::string_view text) {
    constexpr std::size_t SHOWN_UNITS = 40;
    return Utf8::Prefix(text, SHOWN_UNITS);
}

}  // namespace

// Built on the first call and shared by all callers, so the reference outlives the call.
const JsonValue& JsonValue::EmptyObject() {
    static const JsonValue empty{Object{}};
    return empty;
}

// A node that is neither object nor array ends in the throw of Items.
int JsonValue::Count() const {
    return static_cast<int>(IsObject() ? Members().size() : Items().size());
}

const JsonValue::Array& JsonValue::Items() const {
    if (const auto* items = std::get_if<Array>(&content)) return *items;
    ThrowWrongKind("an array");
}

const JsonValue::Object& JsonValue::Members() const {
    if (const auto* members = std::get_if<Object>(&content)) return *members;
    ThrowWrongKind("an object");
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    const Object& members = Members();
    // The search runs from the back, so that of {"a":1,"a":2} the 2 is found. It takes time in
    // proportion to the number of members.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    if (const JsonValue* member = Find(name)) return *member;
    throw Error("The JSON object has no member \"{}\"", name);
}

const JsonValue& JsonValue::operator[](int index) const {
    const Array& items = Items();
    // The signed size keeps a negative index from being compared as a huge unsigned one.
    if (index < 0 || index >= std::ssize(items)) {
        throw Error("The JSON array of {} elements has no element {}", items.size(), index);
    }
    return items[index];
}

bool JsonValue::AsFlag() const {
    if (const auto* flag = std::get_if<bool>(&content)) return *flag;
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return *integer != 0;
    // NaN is unequal to zero and so counts as true.
    if (const auto* number = std::get_if<double>(&content)) return *number != 0;
    if (const auto* text = std::get_if<std::string>(&content)) {
        std::string word(Trim(*text));
        // The letters are taken as unsigned char because tolower is undefined for negative values
        // other than EOF.
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (word == "true") return true;
        if (word == "false") return false;
        throw Error("The JSON text \"{}\" is no flag", Shortened(*text));
    }
    ThrowWrongKind("a flag");
}

std::int64_t JsonValue::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return *integer;
    if (const auto* number = std::get_if<double>(&content)) {
        // The negated comparison refuses NaN as well. A double of exactly -2^63 is refused too.
        if (!(std::abs(*number) < 0x1p63)) throw Error("The JSON number {} is out of range", *number);
        // Rounds by the current rounding mode, by default to the nearest with halves to even: 2.5
        // gives 2 and 3.5 gives 4.
        return std::llrint(*number);
    }
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? 1 : 0;
    // NumberInText returns only integer or double nodes, so this calls itself once at most.
    if (const auto* text = std::get_if<std::string>(&content)) return NumberInText(*text).AsInteger();
    ThrowWrongKind("a number");
}

float JsonValue::AsFloat() const {
    // Halfway between the largest float and the next power of two: from here on a number rounds to infinity.
    constexpr double FLOAT_OVERFLOW = 0x1.ffffffp127;
    const double number = AsDouble();
    // Infinity and NaN pass on to the float; only a finite number that would turn infinite is
    // refused, such as 1e39.
    if (std::isfinite(number) && std::abs(number) >= FLOAT_OVERFLOW) {
        throw Error("The JSON number {} is out of range", number);
    }
    return static_cast<float>(number);
}

double JsonValue::AsDouble() const {
    if (const auto* number = std::get_if<double>(&content)) return *number;
    // Beyond 2^53 the low digits may be rounded away.
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&content)) {
        // How the writer puts the floats that JSON has no number for.
        if (*text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (*text == "Infinity") return std::numeric_limits<double>::infinity();
        if (*text == "-Infinity") return -std::numeric_limits<double>::infinity();
        // The three names are compared untrimmed, so " NaN" gets here and throws.
        return NumberInText(*text).AsDouble();
    }
    ThrowWrongKind("a number");
}

std::string JsonValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (IsNull()) return {};
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&content)) {
        // The shortest text that reads back as the same number, with a point, whatever the culture.
        std::array<char, 32> digits{};
        // The longest double takes 24 characters, as -2.2250738585072014e-308 does, so the buffer
        // suffices and the error code is not needed. A whole number comes out without a fraction:
        // 5.0 is "5".
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr;
        return std::string(digits.data(), end);
    }
    ThrowWrongKind("a text");
}

JsonValue JsonValue::NumberInText(std::string_view text) {
    // As a number in the file is written, with a point whatever the culture, and with white space around it; but no
    // names such as "inf", which only the writer's own three stand for.
    std::string_view number = Trim(text);
    const bool isNegative = number.starts_with('-');
    // Only one sign is accepted: "+-5" loses its plus, and the minus left in front is no digit, so
    // it throws.
    if (!isNegative && number.starts_with('+')) number.remove_prefix(1);
    const std::string_view magnitude = isNegative ? number.substr(1) : number;
    if (!magnitude.empty() && (std::isdigit(static_cast<unsigned char>(magnitude[0])) != 0 || magnitude[0] == '.')) {
        // The integer comes first, so that large whole numbers keep the digits a double would
        // round.
        if (const std::optional integer = ParseNumber<std::int64_t>(number)) return JsonValue(*integer);
        if (const std::optional floating = ParseNumber<double>(number)) return JsonValue(*floating);
    }
    throw Error("The JSON text \"{}\" is no number within range", Shortened(text));
}

void JsonValue::ThrowWrongKind(std::string_view expected) const {
    // Indexed by the variant's alternative, so the order must follow Content; the assertion checks
    // only the count.
    constexpr std::string_view KINDS[] = {"null", "a flag", "a number", "a number", "a text", "an array", "an object"};
    static_assert(std::size(KINDS) == std::variant_size_v<Content>);
    throw Error("Expected {} in the JSON document but found {}", expected, KINDS[content.index()]);
}

void JsonValue::ThrowOutOfRange(std::int64_t value) {
    throw Error("The JSON number {} is out of range", value);
}

}  // namespace rz
