#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace rz {

/// A node of a parsed JSON document. Asking a node for what it is not throws an `Error`.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    /// Members in file order.
    using Object = std::vector<Member>;
    using Content = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    /// Documents come from outside, so their nesting is limited.
    static constexpr int MAX_DEPTH = 64;

    /// The null literal.
    JsonValue() = default;
    explicit JsonValue(Content content) : content(std::move(content)) {}

    /// Parses one JSON value in UTF-8. Safe to call on any thread.
    static JsonValue Parse(std::string_view text);
    static const JsonValue& EmptyObject();

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(content); }
    bool IsText() const { return std::holds_alternative<std::string>(content); }
    bool IsArray() const { return std::holds_alternative<Array>(content); }
    bool IsObject() const { return std::holds_alternative<Object>(content); }
    const Content& Raw() const { return content; }

    /// The number of members of an object, or of elements of an array.
    int Count() const;
    const Array& Items() const;
    const Object& Members() const;
    /// So that a reader can free the parts of a document it has read, by setting them to null.
    Array& Items() { return const_cast<Array&>(std::as_const(*this).Items()); }

    /// The member of exactly that name, or null. Of repeated names the last counts.
    const JsonValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// A member that must be there.
    const JsonValue& operator[](std::string_view name) const;
    /// The same, for a reader that frees what it has read.
    JsonValue& MemberToFree(std::string_view name) { return const_cast<JsonValue&>(std::as_const(*this)[name]); }
    /// An element that must be there.
    const JsonValue& operator[](int index) const;

    /// The value converted to a flag, an integer (checked against the type's range), an enumeration (any integer), a
    /// float or a text. Numbers, flags and texts convert into each other, a text as a number written with a point:
    /// "12" is 12 and 12 is "12", true is 1 and "True" is true. Null reads as the empty text and as nothing else;
    /// an array, an object and a text that is no number or flag convert to none of these.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, bool>) {
            return AsFlag();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(As<std::underlying_type_t<T>>());
        } else if constexpr (std::integral<T>) {
            const std::int64_t value = AsInteger();
            if (!std::in_range<T>(value)) ThrowOutOfRange(value);
            return static_cast<T>(value);
        } else if constexpr (std::same_as<T, float>) {
            return AsFloat();
        } else if constexpr (std::same_as<T, double>) {
            return AsDouble();
        } else {
            static_assert(std::same_as<T, std::string>, "no JSON value converts to this type");
            return AsText();
        }
    }

private:
    bool AsFlag() const;
    std::int64_t AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;
    /// The number that the text holds, as an integer when it has no fraction or exponent.
    static JsonValue NumberInText(std::string_view text);
    [[noreturn]] void ThrowWrongKind(std::string_view expected) const;
    [[noreturn]] static void ThrowOutOfRange(std::int64_t value);

    Content content;
};

}  // namespace rz
