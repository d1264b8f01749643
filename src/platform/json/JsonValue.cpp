#include "platform/json/JsonValue.h"

#include <cmath>
#include <limits>

#include "platform/base/Error.h"

namespace rz {

const JsonValue& JsonValue::EmptyObject() {
    static const JsonValue empty{Object{}};
    return empty;
}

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
    if (index < 0 || index >= std::ssize(items)) {
        throw Error("The JSON array of {} elements has no element {}", items.size(), index);
    }
    return items[index];
}

bool JsonValue::AsFlag() const {
    if (const auto* flag = std::get_if<bool>(&content)) return *flag;
    ThrowWrongKind("a flag");
}

std::int64_t JsonValue::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return *integer;
    const auto* number = std::get_if<double>(&content);
    if (!number) ThrowWrongKind("a number");
    if (!(std::abs(*number) < 0x1p63)) throw Error("The JSON number {} is out of range", *number);
    return std::llrint(*number);
}

float JsonValue::AsFloat() const {
    // Halfway between the largest float and the next power of two: from here on a number rounds to infinity.
    constexpr double FLOAT_OVERFLOW = 0x1.ffffffp127;
    const double number = AsDouble();
    if (std::isfinite(number) && std::abs(number) >= FLOAT_OVERFLOW) {
        throw Error("The JSON number {} is out of range", number);
    }
    return static_cast<float>(number);
}

double JsonValue::AsDouble() const {
    if (const auto* number = std::get_if<double>(&content)) return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&content)) {
        if (*text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (*text == "Infinity") return std::numeric_limits<double>::infinity();
        if (*text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    ThrowWrongKind("a number");
}

std::string JsonValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (IsNull()) return {};
    ThrowWrongKind("a text");
}

void JsonValue::ThrowWrongKind(std::string_view expected) const {
    constexpr std::string_view KINDS[] = {"null", "a flag", "a number", "a number", "a text", "an array", "an object"};
    static_assert(std::size(KINDS) == std::variant_size_v<Content>);
    throw Error("Expected {} in the JSON document but found {}", expected, KINDS[content.index()]);
}

void JsonValue::ThrowOutOfRange(std::int64_t value) {
    throw Error("The JSON number {} is out of range", value);
}

}  // namespace rz
