#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Rational.h"
#include "foundation/collections/HashSet.h"
#include "platform/base/Geometry.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
#include "platform/system/DateTime.h"

namespace rz {

/// Turns a value into its form in the save file and back. Flags, numbers and texts are themselves, enumerations
/// their integers; the specialisations below give the other forms.
template <class T>
struct Transformer {
    static void Write(JsonWriter& writer, const T& value) { writer.WriteValue(value); }
    static T Read(const JsonValue& node) { return node.As<T>(); }
};

/// None is the null literal.
template <class T>
struct Transformer<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            Transformer<T>::Write(writer, *value);
        } else {
            writer.WriteNull();
        }
    }
    static std::optional<T> Read(const JsonValue& node) {
        if (node.IsNull()) return std::nullopt;
        return Transformer<T>::Read(node);
    }
};

/// An array in list order.
template <class T>
struct Transformer<std::vector<T>> {
    template <class Sequence>
    static void Write(JsonWriter& writer, const Sequence& items) {
        writer.WriteStartArray();
        for (const T& item : items) Transformer<T>::Write(writer, item);
        writer.WriteEndArray();
    }
    static std::vector<T> Read(const JsonValue& node) {
        std::vector<T> items;
        for (const JsonValue& item : node.Items()) items.push_back(Transformer<T>::Read(item));
        return items;
    }
};

/// An array; a repeated item is taken once.
template <class T>
struct Transformer<HashSet<T>> {
    static void Write(JsonWriter& writer, const HashSet<T>& set) { Transformer<std::vector<T>>::Write(writer, set); }
    static HashSet<T> Read(const JsonValue& node) { return HashSet<T>(Transformer<std::vector<T>>::Read(node)); }
};

/// [x, y]
void WriteVector2(JsonWriter& writer, Vec2 value);
Vec2 AsVector2(const JsonValue& node);
template <>
struct Transformer<Vec2> {
    static constexpr auto Write = WriteVector2;
    static constexpr auto Read = AsVector2;
};

/// [x, y]
void WriteVector2Int(JsonWriter& writer, Vec2i value);
Vec2i AsVector2Int(const JsonValue& node);
template <>
struct Transformer<Vec2i> {
    static constexpr auto Write = WriteVector2Int;
    static constexpr auto Read = AsVector2Int;
};

/// [numerator, denominator], reduced on reading.
void WriteRational(JsonWriter& writer, Rational value);
Rational AsRational(const JsonValue& node);
template <>
struct Transformer<Rational> {
    static constexpr auto Write = WriteRational;
    static constexpr auto Read = AsRational;
};

/// One 64-bit integer.
template <>
struct Transformer<DateTime> {
    static void Write(JsonWriter& writer, DateTime value) { writer.WriteValue(value.ToBinary()); }
    static DateTime Read(const JsonValue& node) { return DateTime::FromBinary(node.As<std::int64_t>()); }
};

}  // namespace rz
