#pragma once

#include <string_view>
#include <type_traits>

#include "foundation/json/IJsonSerializableObject.h"
#include "foundation/json/Transformer.h"

// Single members of a save-file object. The readers named As... give a default for an absent member; a member of
// the wrong kind always throws.
namespace rz {

/// Writes a member of any type that `Transformer` knows: flag, number, text, enumeration, vector, fraction, date.
template <class T>
void WritePropertyNameAndValue(JsonWriter& writer, JsonName propertyName, const T& value) {
    writer.WritePropertyName(propertyName);
    Transformer<std::decay_t<const T>>::Write(writer, value);
}

/// Writes an object's members in braces, without a name.
template <class T>
void WriteObject(JsonWriter& writer, const T& value) {
    writer.WriteStartObject();
    value.WriteAsJson(writer);
    writer.WriteEndObject();
}

template <class T>
void WritePropertyNameAndObject(JsonWriter& writer, JsonName propertyName, const T& value) {
    writer.WritePropertyName(propertyName);
    WriteObject(writer, value);
}

template <class T>
void WritePropertyNameAndObject(JsonWriter& writer, int propertyName, const T& value) {
    WritePropertyNameAndObject(writer, std::to_string(propertyName), value);
}

/// A member that every save holds.
template <class T>
T RequiredValue(const JsonValue& json, std::string_view identifier) {
    return Transformer<T>::Read(json[identifier]);
}

/// `AsValue(json, "Height", 0)`, or `AsValue<int>(json, "Height")`.
template <class T>
T AsValue(const JsonValue& json, std::string_view identifier, T defaultValue = T{}) {
    const JsonValue* member = json.Find(identifier);
    return member ? Transformer<T>::Read(*member) : defaultValue;
}

inline std::string AsValue(const JsonValue& json, std::string_view identifier, const char* defaultValue) {
    return AsValue<std::string>(json, identifier, defaultValue);
}

template <class T>
void AsValue(const JsonValue& json, std::string_view identifier, T& target, std::type_identity_t<T> defaultValue) {
    target = AsValue<T>(json, identifier, std::move(defaultValue));
}

/// An enumeration member. Any integer loads, whether or not it names a value.
template <class E>
requires std::is_enum_v<E> E AsValueCast(const JsonValue& json, std::string_view identifier, E defaultValue = E{}) {
    return AsValue<E>(json, identifier, defaultValue);
}

Vec2 AsVector2(const JsonValue& json, std::string_view identifier, Vec2 defaultValue = {});
Vec2i AsVector2Int(const JsonValue& json, std::string_view identifier, Vec2i defaultValue = {});
Rational AsRational(const JsonValue& json, std::string_view identifier, Rational defaultValue = Rational::zero);

/// The node, which must be an object.
const JsonValue& AsObject(const JsonValue& node);
/// The member, which must be an object, or an empty object when it is absent.
const JsonValue& AsObject(const JsonValue& json, std::string_view identifier);

/// Loads the target from the member if there is one, and tells whether there was.
template <class T>
bool TryPopulateObject(const JsonValue& json, std::string_view identifier, T& target) {
    const JsonValue* member = json.Find(identifier);
    if (member) target.LoadFromJson(AsObject(*member));
    return member != nullptr;
}

template <class T>
bool TryPopulateObject(const JsonValue& json, int identifier, T& target) {
    return TryPopulateObject(json, std::to_string(identifier), target);
}

}  // namespace rz
