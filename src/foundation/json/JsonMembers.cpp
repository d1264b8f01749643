/*
 * Gives pairs and nested objects their form in a save. Transformer takes the writers and the
 * one-node readers as its Write and Read, so the readers that take a member name go through
 * AsValue and come back to the one-node overloads. A pair is a two-element array in which order
 * alone tells the halves apart, so a writer and its reader must change together.
 */
#include "foundation/json/JsonMembers.h"

namespace rz {
namespace {

template <class T>
void WritePair(JsonWriter& writer, T first, T second) {
    writer.WriteStartArray();
    writer.WriteValue(first);
    writer.WriteValue(second);
    writer.WriteEndArray();
}

}  // namespace

void WriteVector2(JsonWriter& writer, Vec2 value) {
    WritePair(writer, value.x, value.y);
}

void WriteVector2Int(JsonWriter& writer, Vec2i value) {
    const int pair[] = {value.x, value.y};
    writer.WriteIntegers(pair);
}

void WriteRational(JsonWriter& writer, Rational value) {
    WritePair(writer, value.Numerator, value.Denominator);
}

Vec2 AsVector2(const JsonValue& node) {
    return {node[0].As<float>(), node[1].As<float>()};
}

Vec2i AsVector2Int(const JsonValue& node) {
    return {node[0].As<int>(), node[1].As<int>()};
}

Rational AsRational(const JsonValue& node) {
    return {node[0].As<std::int64_t>(), node[1].As<std::int64_t>()};
}

Vec2 AsVector2(const JsonValue& json, std::string_view identifier, Vec2 defaultValue) {
    return AsValue(json, identifier, defaultValue);
}

Vec2i AsVector2Int(const JsonValue& json, std::string_view identifier, Vec2i defaultValue) {
    return AsValue(json, identifier, defaultValue);
}

Rational AsRational(const JsonValue& json, std::string_view identifier, Rational defaultValue) {
    return AsValue(json, identifier, defaultValue);
}

const JsonValue& AsObject(const JsonValue& node) {
    node.Members();  // Throws for any other kind of node.
    return node;
}

const JsonValue& AsObject(const JsonValue& json, std::string_view identifier) {
    const JsonValue* member = json.Find(identifier);
    // A member that is present but null does not count as absent: it reaches the one-node check
    // and throws.
    return member ? AsObject(*member) : JsonValue::EmptyObject();
}

}  // namespace rz
